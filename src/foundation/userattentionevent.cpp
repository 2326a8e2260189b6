/*
 * Builds attention events, which carry one flag under a registered event type.
 */
#include "foundation/userattentionevent.h"

int UserAttentionEvent::s_type = 0;

UserAttentionEvent::UserAttentionEvent(bool userAttentionNeeded)
    : HMIEvent(registeredEventType(s_type))
    , m_userAttentionNeeded(userAttentionNeeded)
{}

int UserAttentionEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *UserAttentionEvent::clone() const
{
    // The copy carries the same flag and event type.
    return new UserAttentionEvent(*this);
}

QString UserAttentionEvent::toString() const
{
    // The flag is printed as 1 or 0.
    return QStringLiteral("HMIEvent, type=UserAttentionEvent, user_attention_needed=%1")
        .arg(m_userAttentionNeeded ? 1 : 0);
}
