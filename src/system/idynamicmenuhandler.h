#pragma once

#include "dictionary/datapointproperties.h"
#include "dictionary/outputtestdescriptor.h"

#include <vector>

// Reads the menu descriptor tables a device publishes (datapoint 0x502B) and
// the highest access level it publishes them for. Lists are empty when a
// table is missing or does not parse.
class IDynamicMenuHandler
{
public:
    virtual ~IDynamicMenuHandler() = default;

    // 1, 2 or 3.
    virtual int getMaximumAllowedAccessLevel() = 0;
    virtual std::vector<DatapointProperties> getParameterDescriptors(int accessLevel) = 0;
    virtual std::vector<DatapointProperties> getSignalDescriptors(int accessLevel) = 0;
    virtual std::vector<DatapointProperties> getCounterDescriptors(int accessLevel) = 0;
    virtual std::vector<DatapointProperties> getInputTestDescriptors() = 0;
    virtual std::vector<DatapointProperties> getDynamicMenu18Descriptors() = 0;
    virtual std::vector<DatapointProperties> getDynamicMenu17Descriptors() = 0;
    virtual std::vector<DatapointProperties> getDynamicMenu16Descriptors() = 0;
    virtual std::vector<OutputTestDescriptor> getOutputTestDescriptors() = 0;
};
