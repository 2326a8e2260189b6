#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_08": the parameter menu of an electrical hot-water tank zone.
class ZoneElectricalTankMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneElectricalTankMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
