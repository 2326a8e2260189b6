/*
 * Fills the controller's ErrorPriority from the event's entry; with no entry the value stays as
 * its default constructor leaves it, and any other event type gives no value at all.
 */
#include "app/errorpriorityreader.h"

#include "appliance/errorpriorityevent.h"
#include "system/errorentry.h"

std::optional<VX7PeripheralController::ErrorPriority> readErrorPriority(const QEvent &event)
{
    if (int(event.type()) != ErrorPriorityEvent::eventType())
        return std::nullopt;
    VX7PeripheralController::ErrorPriority error;
    if (const ErrorEntry *entry = ErrorPriorityEvent::errorEntryOf(&event)) {
        error.errorCode = entry->errorCode();
        error.errorPriority = entry->errorPriority();
    }
    return error;
}
