/*
 * A superstate's actions, run through the machine with its two handlers.
 */
#include "foundation/superstate.h"

const int *SuperState::onStart(Hsm &machine, const int *event)
{
    // The init handler's result is ignored; the event is always handed on.
    machine.callHandler(m_init, event);
    return event;
}

const int *SuperState::onEvent(Hsm &machine, const int *event)
{
    return machine.handleInState(m_handler, event);
}
