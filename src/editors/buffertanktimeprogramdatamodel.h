/*
 * Declares the buffer tank variant of the schedule screen, which supplies one program and opens no
 * activity temperatures.
 */
#pragma once

#include "editors/abstractscheduledatamodel.h"

// The schedule of a buffer tank.
class BufferTankTimeProgramDataModel : public AbstractScheduleDataModel
{
    Q_OBJECT
public:
    explicit BufferTankTimeProgramDataModel(IFunctionUnit *functionUnit);

    void changeActivitySetpoints() override;

protected:
    void initializeTimePrograms() override;
};
