#pragma once

#include "system/idynamicmenuhandler.h"

class IDatapointPool;

// The dynamic menus of one node, read through the node's own datapoints:
// 0x303E (highest access level), 0x502C and 0x502D (table format) and 0x502B
// (one table per sub-index). Nothing is cached: every answer reads the device.
class DynamicMenuHandler : public IDynamicMenuHandler
{
public:
    // Not owned.
    explicit DynamicMenuHandler(IDatapointPool *datapointPool);

    int getMaximumAllowedAccessLevel() override;
    std::vector<DatapointProperties> getParameterDescriptors(int accessLevel) override;
    std::vector<DatapointProperties> getSignalDescriptors(int accessLevel) override;
    std::vector<DatapointProperties> getCounterDescriptors(int accessLevel) override;
    std::vector<DatapointProperties> getInputTestDescriptors() override;
    std::vector<DatapointProperties> getDynamicMenu18Descriptors() override;
    std::vector<DatapointProperties> getDynamicMenu17Descriptors() override;
    std::vector<DatapointProperties> getDynamicMenu16Descriptors() override;
    std::vector<OutputTestDescriptor> getOutputTestDescriptors() override;

private:
    // Makes sure the device publishes its tables in a format it chose.
    void selectTableFormat();
    std::vector<DatapointProperties> readDescriptors(int subIndex, int level);

    IDatapointPool *m_datapointPool;
};
