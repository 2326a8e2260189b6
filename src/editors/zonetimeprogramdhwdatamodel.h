/*
 * Declares the hot-water schedule editor, which changes only its texts, programs and setpoint
 * page.
 */
#pragma once

#include "editors/abstractscheduledatamodel.h"

// The schedules of a hot-water zone.
class ZoneTimeProgramDHWDataModel : public AbstractScheduleDataModel
{
    Q_OBJECT
public:
    explicit ZoneTimeProgramDHWDataModel(IFunctionUnit *functionUnit);

    void changeActivitySetpoints() override;

protected:
    void initializeTimePrograms() override;
};
