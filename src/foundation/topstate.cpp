/*
 * Start action of the outermost state, which runs its init handler.
 */
#include "foundation/topstate.h"

const int *TopState::onStart(Hsm &machine, const int *event)
{
    // The handler's result is ignored and the event handed on.
    machine.callHandler(m_init, event);
    return event;
}
