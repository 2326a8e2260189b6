#pragma once

#include "foundation/hsm.h"
#include "foundation/state.h"

// A leaf that carries a value: entering it makes its value the machine's.
class ValuedState : public State
{
public:
    ValuedState(State *parent, int value, Hsm::Handler handler)
        : State(parent)
        , m_value(value)
        , m_handler(handler)
    {}

    const int *onEntry(Hsm &machine, const int *event) override;
    const int *onEvent(Hsm &machine, const int *event) override;

    int m_value;
    Hsm::Handler m_handler;
};
