#pragma once

#include <QVector>

#include <cstdint>

class IMetaDataPoint;

// The datapoint objects of a node, or of one function unit's view of them.
// Access levels are those of the installer mode (1 user, 2 installer,
// 3 advanced). The pool owns what it hands out.
class IDatapointPool
{
public:
    virtual ~IDatapointPool() = default;

    // The datapoints the device's menus list for the level, in no set order.
    virtual QVector<IMetaDataPoint *> getParameters(int accessLevel) = 0;
    virtual QVector<IMetaDataPoint *> getSignals(int accessLevel) = 0;
    virtual QVector<IMetaDataPoint *> getCounters(int accessLevel) = 0;
    // Null when there is no such datapoint. A negative sub-index (callers pass
    // -1) stands for the pool's own sub-index.
    virtual IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) = 0;
};
