#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_07": the parameter menu of a hot-water tank zone.
class ZoneDHWTankMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneDHWTankMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
