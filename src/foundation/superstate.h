#pragma once

#include "foundation/hsm.h"
#include "foundation/state.h"

// A state that holds further states: its init handler chooses the child to
// enter when it is started; its event handler may request a transition.
class SuperState : public State
{
public:
    SuperState(State *parent, Hsm::Handler init, Hsm::Handler handler)
        : State(parent)
        , m_init(init)
        , m_handler(handler)
    {}

    const int *onStart(Hsm &machine, const int *event) override;
    const int *onEvent(Hsm &machine, const int *event) override;

    Hsm::Handler m_init;
    Hsm::Handler m_handler;
};
