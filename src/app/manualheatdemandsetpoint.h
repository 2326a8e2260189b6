#pragma once

#include "app/metadatapointrepresentationnumeric.h"

// The set point of a producer's manual heat demand (0x301C).
class ManualHeatDemandSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    using MetaDataPointRepresentationNumeric::MetaDataPointRepresentationNumeric;
};
