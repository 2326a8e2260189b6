/*
 * Default state actions, each handing the event on unchanged to the enclosing state.
 */
#include "foundation/state.h"

const int *State::onEntry(Hsm &, const int *event)
{
    return event;
}

const int *State::onStart(Hsm &, const int *event)
{
    return event;
}

const int *State::onExit(Hsm &, const int *event)
{
    return event;
}

const int *State::onEvent(Hsm &, const int *event)
{
    return event;
}
