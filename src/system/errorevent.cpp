/*
 * Wraps a pointer to a node's current error in an HMI event; every instance and eventType call
 * share the one registered type held in s_type.
 */
#include "system/errorevent.h"

#include "system/errorentry.h"

int ErrorEvent::s_type = 0;

ErrorEvent::ErrorEvent(ErrorEntry *errorEntry)
    : HMIEvent(registeredEventType(s_type))
    , m_errorEntry(errorEntry)
{}

ErrorEvent::~ErrorEvent() = default;

int ErrorEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *ErrorEvent::clone() const
{
    return new ErrorEvent(*this);
}

QString ErrorEvent::toString() const
{
    // A null entry reports priority 7.
    const int priority = m_errorEntry ? m_errorEntry->errorPriority() : ErrorEntry::DefaultPriority;
    return QStringLiteral("HMIEvent, type=ErrorEvent, current_error_priority=%1").arg(priority);
}
