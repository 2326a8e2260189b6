#pragma once

#include "foundation/hmievent.h"

// A screen sequence (the wizard menus) tells the error-event handler that
// interruptions by event popups are blocked (true) or allowed again (false).
// The hub keeps the last one, so a late subscriber learns the current state.
class BlockInterruptionsEvent : public HMIEvent
{
public:
    explicit BlockInterruptionsEvent(bool blockInterruptions);

    static int eventType();

    bool getBlockInterruptions() const { return m_blockInterruptions; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;

    bool m_blockInterruptions;
};
