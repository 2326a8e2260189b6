#pragma once

#include "editors/abstractscheduledatamodel.h"

// The cooling schedule of a zone.
class ZoneTimeProgramCoolingDataModel : public AbstractScheduleDataModel
{
    Q_OBJECT
public:
    // The zone's cooling program is program 3 of its time program.
    static constexpr int CoolingProgram = 3;

    explicit ZoneTimeProgramCoolingDataModel(IFunctionUnit *functionUnit);

    void changeActivitySetpoints() override;

protected:
    void initializeTimePrograms() override;
};
