/*
 * Fixes the log class of every service event at 2 and keeps which control reported it.
 */
#include "system/applianceserviceevent.h"

ApplianceServiceEvent::ApplianceServiceEvent(int type, int serviceKind, INode *node)
    : ApplianceEvent(type, EventClass, node)
    , m_serviceKind(serviceKind)
{}

ApplianceServiceEvent::~ApplianceServiceEvent() = default;
