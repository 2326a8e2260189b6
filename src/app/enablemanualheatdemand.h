#pragma once

#include "app/metadatapointrepresentationenum.h"

// The switch of a producer's manual heat demand (0x3002).
class EnableManualHeatDemand : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    using MetaDataPointRepresentationEnum::MetaDataPointRepresentationEnum;
};
