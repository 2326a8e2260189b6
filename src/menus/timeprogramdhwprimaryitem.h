#pragma once

#include "menus/dhwschedulerepresentation.h"

// The hot-water primary circuit's schedule row as its menu builds it: its
// base's rule twice, which behaves as the base.
class TimeProgramDHWPrimaryItem : public DHWScheduleRepresentation
{
    Q_OBJECT
public:
    explicit TimeProgramDHWPrimaryItem(IFunctionUnit *functionUnit);
};
