#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_05": the parameter menu of a high-temperature zone.
class ZoneHighTempMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneHighTempMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
