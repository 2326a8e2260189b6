#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_04": the parameter menu of a swimming-pool zone.
class ZoneSwimmingPoolMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneSwimmingPoolMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
