#pragma once

#include "foundation/hsm.h"
#include "foundation/state.h"

// The outermost state of a machine: its init handler chooses the first child
// to enter; it never consumes an event.
class TopState : public State
{
public:
    explicit TopState(Hsm::Handler init = nullptr) : State(nullptr), m_init(init) {}
    virtual ~TopState() = default;

    const int *onStart(Hsm &machine, const int *event) override;

    Hsm::Handler m_init;
};
