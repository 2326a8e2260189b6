#pragma once

#include "foundation/hmievent.h"

class ErrorEntry;

// The installation's current error, as the error-event handler chose it among
// the nodes' errors. The entry is the handler's own current-error object, not
// owned: it is overwritten in place (and cleared when no error remains), so a
// listener reads its state at the time it handles the event. Copies share it.
class ErrorPriorityEvent : public HMIEvent
{
public:
    explicit ErrorPriorityEvent(ErrorEntry *errorEntry);
    ~ErrorPriorityEvent() override;

    // Read with eventType(), so that QEvent::type() stays visible.
    static int eventType();

    ErrorEntry *errorEntry() const { return m_errorEntry; }
    // The entry of an error-priority event; null for an event of another
    // type, or none.
    static ErrorEntry *errorEntryOf(const QEvent *event);
    // The current error: the entry of the last error-priority event posted
    // through the aggregator; null before the first.
    static ErrorEntry *currentErrorEntry();

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;

    ErrorEntry *m_errorEntry;
};
