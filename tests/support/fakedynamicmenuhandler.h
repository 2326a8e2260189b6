/*
 * Returns copies of lists a test sets, counting every call in tableReads, so a test can check how
 * often the tables were read.
 */
#pragma once

#include "system/idynamicmenuhandler.h"

#include <map>

// Dynamic menus from lists a test sets; counts the table reads.
class FakeDynamicMenuHandler : public IDynamicMenuHandler
{
public:
    using Records = std::vector<DatapointProperties>;

    int getMaximumAllowedAccessLevel() override { return maximumLevel; }
    // The three access-level menus go through read, and the others through counted.
    Records getParameterDescriptors(int accessLevel) override { return read(parameterMenus, accessLevel); }
    Records getSignalDescriptors(int accessLevel) override { return read(signalMenus, accessLevel); }
    Records getCounterDescriptors(int accessLevel) override { return read(counterMenus, accessLevel); }
    Records getInputTestDescriptors() override { return counted(inputTest); }
    Records getDynamicMenu18Descriptors() override { return counted(menu18); }
    Records getDynamicMenu17Descriptors() override { return counted(menu17); }
    Records getDynamicMenu16Descriptors() override { return counted(menu16); }
    std::vector<OutputTestDescriptor> getOutputTestDescriptors() override { return counted(outputTest); }

    int maximumLevel = 3;
    // By access level.
    std::map<int, Records> parameterMenus;
    std::map<int, Records> signalMenus;
    std::map<int, Records> counterMenus;
    Records inputTest;
    Records menu18;
    Records menu17;
    Records menu16;
    std::vector<OutputTestDescriptor> outputTest;
    int tableReads = 0;

private:
    // A template, so that it serves both Records and the output test descriptor list.
    template <class List>
    List counted(const List &list)
    {
        ++tableReads;
        return list;
    }
    // An access level with no entry gives an empty list and still counts as a read; there is no
    // fall-back to another level.
    Records read(const std::map<int, Records> &menus, int accessLevel)
    {
        ++tableReads;
        const auto found = menus.find(accessLevel);
        return found == menus.end() ? Records() : found->second;
    }
};
