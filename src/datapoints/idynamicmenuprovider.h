#pragma once

#include "dictionary/datapointproperties.h"
#include "dictionary/outputtestdescriptor.h"

#include <QVector>

#include <vector>

class IMetaDataPoint;

// The menus a device publishes beside its parameter, signal and counter
// menus. Each answer reads the device afresh.
class IDynamicMenuProvider
{
public:
    virtual ~IDynamicMenuProvider() = default;

    // Datapoints already in the pool that the menu lists.
    virtual QVector<IMetaDataPoint *> getDynamicMenu18() = 0;
    virtual QVector<IMetaDataPoint *> getDynamicMenu17() = 0;
    virtual QVector<IMetaDataPoint *> getInputTestDataPoints() = 0;
    // The descriptor records themselves.
    virtual std::vector<DatapointProperties> getDynamicMenu16() = 0;
    virtual std::vector<OutputTestDescriptor> getOutputTestRecords() = 0;
};
