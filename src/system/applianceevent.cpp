/*
 * Keeps the log record's event class and the appliance node beside the HMI event type.
 */
#include "system/applianceevent.h"

ApplianceEvent::ApplianceEvent(int type, int eventClass, INode *node)
    : HMIEvent(type)
    , m_eventClass(eventClass)
    , m_node(node)
{}

ApplianceEvent::~ApplianceEvent() = default;
