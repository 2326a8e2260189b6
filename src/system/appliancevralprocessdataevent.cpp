/*
 * Builds the VRAL process data event from the record's kind and two configuration numbers, and
 * gives its copy and its log text.
 */
#include "system/appliancevralprocessdataevent.h"

// One type value shared by every instance and by eventType, through registeredEventType.
int ApplianceVRALProcessDataEvent::s_type = 0;

ApplianceVRALProcessDataEvent::ApplianceVRALProcessDataEvent(INode *node, int eventType, int cn1, int cn2)
    : ApplianceVRALEvent(registeredEventType(s_type), node)
    , m_eventType(eventType)
    , m_cn1(cn1)
    , m_cn2(cn2)
{}

int ApplianceVRALProcessDataEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *ApplianceVRALProcessDataEvent::clone() const
{
    // The copy points to the same node; the node itself is not copied.
    return new ApplianceVRALProcessDataEvent(*this);
}

QString ApplianceVRALProcessDataEvent::toString() const
{
    // All three values print as plain decimal integers.
    return QStringLiteral("HMIEvent, type=VRALProcessDataEventType, VRALProcessDataEventType=%1, CN1=%2, CN2=%3")
        .arg(m_eventType)
        .arg(m_cn1)
        .arg(m_cn2);
}
