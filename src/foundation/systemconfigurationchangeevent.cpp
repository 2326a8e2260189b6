/*
 * Builds configuration change events, which carry a changed object and a change kind under one
 * registered event type.
 */
#include "foundation/systemconfigurationchangeevent.h"

// 0 until registeredEventType first fills it; the constructor and eventType() both go through this
// same slot.
int SystemConfigurationChangeEvent::s_type = 0;

SystemConfigurationChangeEvent::SystemConfigurationChangeEvent(DomainObject *changedObject,
                                                               ConfigurationChangeType changeType)
    : HMIEvent(registeredEventType(s_type))
    , m_changedObject(changedObject)
    , m_changeType(changeType)
{}

int SystemConfigurationChangeEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *SystemConfigurationChangeEvent::clone() const
{
    // The implicit copy keeps the same DomainObject pointer; the object itself is not copied.
    return new SystemConfigurationChangeEvent(*this);
}

QString SystemConfigurationChangeEvent::toString() const
{
    // The change kind is printed as its underlying integer.
    return QStringLiteral("HMIEvent, type=SystemConfigurationChangeEvent, change_type=%1")
        .arg(static_cast<int>(m_changeType));
}
