#pragma once

#include "datapoints/idatapointpool.h"

// A datapoint pool seen at one sub-index: a negative sub-index asked for
// stands for this one.
class ISubindexedDatapointPool : public IDatapointPool
{
public:
    virtual int getSubIndex() = 0;
    // Whether any datapoint of the pool's group came with device properties.
    virtual bool hasDataPoints() = 0;
};
