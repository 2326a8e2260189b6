#pragma once

#include "dictionary/datapointid.h"
#include "dictionary/datapointproperties.h"

#include <vector>

// Asks a device for the properties of some of its datapoints.
class IDatapointPropertiesHandler
{
public:
    virtual ~IDatapointPropertiesHandler() = default;

    // One record per requested datapoint, in request order; empty on any
    // failure.
    virtual std::vector<DatapointProperties> getDatapointProperties(const std::vector<DatapointId> &ids) = 0;
};
