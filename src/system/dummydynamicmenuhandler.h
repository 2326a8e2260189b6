/*
 * A menu handler for devices without dynamic menus. It grants access level 3 and returns an empty
 * list for every table, so callers get no entries.
 */
#pragma once

#include "system/idynamicmenuhandler.h"

// Dynamic menus of a device that publishes none: the highest access level,
// and no tables.
class DummyDynamicMenuHandler : public IDynamicMenuHandler
{
public:
    // This is also the highest level DynamicMenuHandler accepts from a device.
    int getMaximumAllowedAccessLevel() override { return 3; }
    // The access level is ignored, and every table is empty at any level.
    std::vector<DatapointProperties> getParameterDescriptors(int) override { return {}; }
    std::vector<DatapointProperties> getSignalDescriptors(int) override { return {}; }
    std::vector<DatapointProperties> getCounterDescriptors(int) override { return {}; }
    std::vector<DatapointProperties> getInputTestDescriptors() override { return {}; }
    std::vector<DatapointProperties> getDynamicMenu18Descriptors() override { return {}; }
    std::vector<DatapointProperties> getDynamicMenu17Descriptors() override { return {}; }
    std::vector<DatapointProperties> getDynamicMenu16Descriptors() override { return {}; }
    std::vector<OutputTestDescriptor> getOutputTestDescriptors() override { return {}; }
};
