/*
 * Fixes the service kind of every Tessavan service event at 5.
 */
#include "system/appliancetessavanevent.h"

ApplianceTessavanEvent::ApplianceTessavanEvent(int type, INode *node)
    : ApplianceServiceEvent(type, ServiceKind, node)
{}

ApplianceTessavanEvent::~ApplianceTessavanEvent() = default;
