/*
 * An event carrying a node and its new service-flag state, posted when that flag changes.
 */
#include "system/servicenotificationchangeevent.h"

// The constructor and eventType both get the type from registeredEventType with s_type, so posted
// events and their listeners agree on it.
int ServiceNotificationChangeEvent::s_type = 0;

ServiceNotificationChangeEvent::ServiceNotificationChangeEvent(INode *node, uint8_t state)
    : HMIEvent(registeredEventType(s_type))
    , m_node(node)
    , m_state(state)
{}

int ServiceNotificationChangeEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *ServiceNotificationChangeEvent::clone() const
{
    return new ServiceNotificationChangeEvent(*this);
}

QString ServiceNotificationChangeEvent::toString() const
{
    return QStringLiteral("HMIEvent, type=ServiceNotificationChangeEvent, current_state=%1").arg(int(m_state));
}
