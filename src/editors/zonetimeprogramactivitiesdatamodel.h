#pragma once

#include "editors/abstractscheduledatamodel.h"

// The heating schedules of a zone whose switch points take activities.
class ZoneTimeProgramActivitiesDataModel : public AbstractScheduleDataModel
{
    Q_OBJECT
public:
    explicit ZoneTimeProgramActivitiesDataModel(IFunctionUnit *functionUnit);

    void changeActivitySetpoints() override;

protected:
    void initializeTimePrograms() override;
};
