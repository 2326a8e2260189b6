/*
 * Implements the event that tells whether popup interruptions are blocked. Every instance shares
 * one registered type, and clones and log text both carry the flag.
 */
#include "appliance/blockinterruptionsevent.h"

int BlockInterruptionsEvent::s_type = 0;

BlockInterruptionsEvent::BlockInterruptionsEvent(bool blockInterruptions)
    : HMIEvent(registeredEventType(s_type))
    , m_blockInterruptions(blockInterruptions)
{}

int BlockInterruptionsEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *BlockInterruptionsEvent::clone() const
{
    return new BlockInterruptionsEvent(*this);
}

QString BlockInterruptionsEvent::toString() const
{
    // The flag prints as 1 or 0; for example, a blocked state gives block_interruptions=1.
    return QStringLiteral("HMIEvent, type=BlockInterruptionsEvent, block_interruptions=%1")
        .arg(m_blockInterruptions ? 1 : 0);
}
