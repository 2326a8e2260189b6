#pragma once

#include "editors/abstractscheduledatamodel.h"

// The heating schedules of a zone without activity temperatures.
class ZoneTimeProgramNoSetpointsDataModel : public AbstractScheduleDataModel
{
    Q_OBJECT
public:
    explicit ZoneTimeProgramNoSetpointsDataModel(IFunctionUnit *functionUnit);

    void changeActivitySetpoints() override;

protected:
    void initializeTimePrograms() override;
};
