#pragma once

#include "foundation/hmievent.h"

class ErrorEntry;

// A node's current error, announced on the HMI event hub whenever the node's
// status record changes. The entry is the node's own current error, not
// owned; copies share it.
class ErrorEvent : public HMIEvent
{
public:
    explicit ErrorEvent(ErrorEntry *errorEntry);
    ~ErrorEvent() override;

    static int eventType();

    ErrorEntry *getErrorEntry() const { return m_errorEntry; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;

    ErrorEntry *m_errorEntry;
};
