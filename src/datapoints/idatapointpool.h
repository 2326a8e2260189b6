#pragma once

#include <QVector>

#include <cstdint>

class IMetaDataPoint;

// The datapoints of one node: the parameter, signal and counter lists of an
// access level, and one datapoint by address. Every node is one.
class IDatapointPool
{
public:
    virtual ~IDatapointPool() = default;

    virtual QVector<IMetaDataPoint *> getParameters(int accessLevel) = 0;
    virtual QVector<IMetaDataPoint *> getSignals(int accessLevel) = 0;
    virtual QVector<IMetaDataPoint *> getCounters(int accessLevel) = 0;
    // Null when the node does not offer it; a negative sub-index counts as 0.
    virtual IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) = 0;
};
