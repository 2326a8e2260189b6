/*
 * Implements the current-error event. Every instance shares one registered type and points at the
 * handler's error entry without owning it. errorEntryOf checks the type number before a dynamic
 * cast. currentErrorEntry applies errorEntryOf to the aggregator's last event of that type.
 */
#include "appliance/errorpriorityevent.h"

#include "foundation/hmieventaggregator.h"
#include "system/errorentry.h"

int ErrorPriorityEvent::s_type = 0;

ErrorPriorityEvent::ErrorPriorityEvent(ErrorEntry *errorEntry)
    : HMIEvent(registeredEventType(s_type))
    , m_errorEntry(errorEntry)
{}

ErrorPriorityEvent::~ErrorPriorityEvent() = default;

int ErrorPriorityEvent::eventType()
{
    return registeredEventType(s_type);
}

ErrorEntry *ErrorPriorityEvent::errorEntryOf(const QEvent *event)
{
    // The type number rules out other events cheaply; the cast then confirms the class before the
    // entry is read.
    if (!event || int(event->type()) != eventType())
        return nullptr;
    const auto *priorityEvent = dynamic_cast<const ErrorPriorityEvent *>(event);
    return priorityEvent ? priorityEvent->errorEntry() : nullptr;
}

ErrorEntry *ErrorPriorityEvent::currentErrorEntry()
{
    return errorEntryOf(HMIEventAggregator::lastEvent(eventType()));
}

HMIEvent *ErrorPriorityEvent::clone() const
{
    return new ErrorPriorityEvent(*this);
}

QString ErrorPriorityEvent::toString() const
{
    // An event without entry has no priority to tell; -1 stands for none.
    const int priority = m_errorEntry ? m_errorEntry->errorPriority() : -1;
    return QStringLiteral("HMIEvent, type=ErrorPriorityEvent, current_error_priority=%1").arg(priority);
}
