#pragma once

#include "foundation/hmievent.h"

// A screen asks for the user's attention (true) or no longer does (false).
class UserAttentionEvent : public HMIEvent
{
public:
    explicit UserAttentionEvent(bool userAttentionNeeded = true);

    static int eventType();

    bool isUserAttentionNeeded() const { return m_userAttentionNeeded; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;

    bool m_userAttentionNeeded;
};
