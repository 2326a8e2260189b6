#include "system/errorstate.h"

ErrorState::ErrorState(INode *node, ITrendingStringMonitor *monitor)
    : QObject(nullptr)
    , m_node(node)
    , m_monitor(monitor)
{}

ErrorState::~ErrorState() = default;
