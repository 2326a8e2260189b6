#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_0C": the parameter menu of a hot-water zone of subtype 0x0C.
class ZoneDHWBicMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneDHWBicMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
