#pragma once

#include <QString>

class IMetaDataPoint;

// One function group of a node (a zone, a producer, ...), as the datapoints
// that belong to it and the services working on it see it.
class IFunctionUnit
{
public:
    virtual ~IFunctionUnit() = default;

    virtual QString getName() = 0;
    // The unit's datapoint at (object index, sub-index) in its node's pool,
    // added to the pool on first use when the dictionary lists it for the
    // unit; null otherwise. A negative sub-index (callers pass -1) stands for
    // the unit's own sub-index. The node owns the datapoint.
    virtual IMetaDataPoint *getMetaDataPoint(int objectIndex, int subIndex) = 0;
};
