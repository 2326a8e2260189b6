#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_0B": the parameter menu of a layered hot-water zone.
class ZoneDHWLayeredMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneDHWLayeredMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
