/*
 * Fixes the service kind of every VRAL service event at 4.
 */
#include "system/appliancevralevent.h"

ApplianceVRALEvent::ApplianceVRALEvent(int type, INode *node)
    : ApplianceServiceEvent(type, ServiceKind, node)
{}

ApplianceVRALEvent::~ApplianceVRALEvent() = default;
