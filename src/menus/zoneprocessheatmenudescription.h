#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_0A": the parameter menu of a process-heat zone.
class ZoneProcessHeatMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneProcessHeatMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
