/*
 * Hands out Qt event types registered on first use, and constructs the HMI event base.
 */
#include "foundation/hmievent.h"

int registeredEventType(int &slot)
{
    if (slot == 0)
        slot = QEvent::registerEventType(-1);
    return slot;
}

HMIEvent::HMIEvent(int type)
    : QEvent(static_cast<QEvent::Type>(type))
{}

HMIEvent::~HMIEvent() = default;
