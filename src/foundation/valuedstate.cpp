/*
 * Actions of a leaf state with a value and an event handler.
 */
#include "foundation/valuedstate.h"

const int *ValuedState::onEntry(Hsm &machine, const int *event)
{
    // Runs on every entry, so re-entering sets the value again.
    machine.setStateValue(m_value);
    return event;
}

const int *ValuedState::onEvent(Hsm &machine, const int *event)
{
    return machine.handleInState(m_handler, event);
}
