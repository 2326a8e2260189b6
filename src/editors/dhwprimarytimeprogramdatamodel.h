#pragma once

#include "editors/abstractscheduledatamodel.h"

// The schedules of the primary hot-water circuit.
class DHWPrimaryTimeProgramDataModel : public AbstractScheduleDataModel
{
    Q_OBJECT
public:
    explicit DHWPrimaryTimeProgramDataModel(IFunctionUnit *functionUnit);

    void changeActivitySetpoints() override;

protected:
    void initializeTimePrograms() override;
};
