#pragma once

#include "app/shorttempchangedatamodel.h"

// The boost of a hot-water zone, until 0x3423.
class ShortTempChangeZoneWithoutSetPointDataModel : public ShortTempChangeDataModel
{
    Q_OBJECT
public:
    explicit ShortTempChangeZoneWithoutSetPointDataModel(IFunctionUnit *functionUnit);
};
