#pragma once

#include "app/shorttempchangedatamodel.h"

// The temporary temperature change of a central-heating zone, until 0x3423, with its own set point.
class ShortTempChangeZoneWithSetpointDataModel : public ShortTempChangeDataModel
{
    Q_OBJECT
public:
    explicit ShortTempChangeZoneWithSetpointDataModel(IFunctionUnit *functionUnit);
};
