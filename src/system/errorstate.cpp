#include "system/errorstate.h"

ErrorState::ErrorState(INode *node, ITrendingStringMonitor *monitor)
    : QObject(nullptr)
    , m_node(node)
    , m_monitor(monitor)
{}

ErrorState::~ErrorState() = default;

bool isDisplayedErrorPriority(uint8_t priority)
{
    return priority == 0 || priority == 3 || priority == 6;
}
