#pragma once

class Hsm;

// One state of a hierarchical state machine (Hsm). States are plain members
// of the object that owns the machine and know only their enclosing state.
// Each action returns the event to hand on to the enclosing state, or null
// when the event was consumed; an action that does nothing hands it on.
class State
{
public:
    explicit State(State *parent) : m_parent(parent) {}

    virtual const int *onEntry(Hsm &machine, const int *event);
    virtual const int *onStart(Hsm &machine, const int *event);
    virtual const int *onExit(Hsm &machine, const int *event);
    virtual const int *onEvent(Hsm &machine, const int *event);

    // Null only for the top state.
    State *m_parent;

protected:
    // States are never deleted through this base.
    ~State() = default;
};
