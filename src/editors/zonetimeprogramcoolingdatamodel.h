#pragma once

#include "editors/abstractscheduledatamodel.h"

// The cooling schedule of a zone.
class ZoneTimeProgramCoolingDataModel : public AbstractScheduleDataModel
{
    Q_OBJECT
public:
    explicit ZoneTimeProgramCoolingDataModel(IFunctionUnit *functionUnit);
};
