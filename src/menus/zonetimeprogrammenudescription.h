#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_09": the parameter menu of a time-program zone.
class ZoneTimeProgramMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneTimeProgramMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
