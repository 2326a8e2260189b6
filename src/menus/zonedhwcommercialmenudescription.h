#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_0D": the parameter menu of a commercial hot-water zone.
class ZoneDHWCommercialMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneDHWCommercialMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
