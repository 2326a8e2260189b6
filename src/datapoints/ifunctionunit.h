#pragma once

#include <QString>

#include <cstdint>

class IMetaDataPoint;
class INode;

// One function group of a node (a zone, a producer, ...), as the datapoints
// that belong to it and the services working on it see it.
class IFunctionUnit
{
public:
    virtual ~IFunctionUnit() = default;

    // The sub-index the unit's own datapoints sit at (a zone's number; 0 for
    // most units).
    virtual int getSubIndex() = 0;
    virtual QString getName() = 0;
    // id | variant << 16 | subtype << 24 (FunctionGroupTypeId::toKey()).
    virtual uint32_t getFunctionGroupType() = 0;
    // The node the unit belongs to; not owned.
    virtual INode *getNode() = 0;
    // The unit's datapoint at (object index, sub-index) in its node's pool,
    // added to the pool on first use when the dictionary lists it for the
    // unit; null otherwise. A negative sub-index (callers pass -1) stands for
    // the unit's own sub-index. The node owns the datapoint.
    virtual IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) = 0;
};
