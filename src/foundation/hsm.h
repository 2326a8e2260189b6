#pragma once

#include <QtPlugin>

#include <cstdint>
#include <type_traits>

class State;

// Engine of a hierarchical state machine. The owner derives from it, holds the
// states (TopState, SuperState, ValuedState) as plain members and gives them
// its own operations as handlers. An event goes from the current leaf outwards
// until a state's handler requests a transition; the transition leaves the
// states up to the common ancestor of source and target, enters the states
// down to the target and follows the init choices to a new leaf. The machine
// keeps the value of the ValuedState entered last. Nothing is allocated.
//
// Not re-entrant: a handler must not dispatch an event to its own machine.
// Trees nest at most 7 levels below the top state.
class Hsm
{
public:
    // An operation of the owner taking the event; handlers of the states.
    using Handler = void (Hsm::*)(const int *event);

    // Reserved events; their addresses are what travels.
    static constexpr int EntryEvent = -2;
    static constexpr int StartEvent = -1;
    static constexpr int ExitEvent = -3;

    explicit Hsm(State *top);

    // Turns an operation of the owner (a class derived from Hsm) into a handler.
    template <class Owner>
    static Handler handler(void (Owner::*operation)(const int *))
    {
        static_assert(std::is_base_of<Hsm, Owner>::value, "the owner derives from Hsm");
        return static_cast<Handler>(operation);
    }

    // Enters the top state and descends to a leaf. Runs before the first onEvent.
    void onStart();
    // Dispatches one event; afterwards the machine counts as started.
    void onEvent(const int *event);

    // For init handlers: the child to enter. The first choice of a start wins.
    void startState(State *target);
    // For event handlers: requests a transition; a later request in the same
    // handler replaces the target.
    void transition(State *target);

    void setStateValue(int value) { m_value = value; }
    void clearTransitionRequest() { m_transitionPending = false; }
    // Takes the pending transition, if any: leaves the states it requires and
    // answers null (consumed); without one the event is handed on.
    const int *executeTransition(const int *event);
    // Leaves the states below the source, then as many levels as given from
    // the source upwards; the state reached becomes the current one.
    void exitStates(uint8_t levels);
    // Levels between the source and the common ancestor of source and target:
    // 0 when the target lies inside the source, 1 for a sibling or the source
    // itself, and so on.
    uint8_t levelsToCommonAncestor(const State *target) const;

    // Used by the states: calls a handler of the owner (none: nothing), and the
    // event handling of a state that has a handler.
    void callHandler(Handler handler, const int *event);
    const int *handleInState(Handler handler, const int *event);

    // The value of the ValuedState entered last; -1 before any.
    int stateValue() const { return m_value; }
    // Set once an event has been handled after the start.
    bool isStarted() const { return m_started; }
    const State *currentState() const { return m_current; }

private:
    const int *dispatch(State *state, const int *event);
    // Enters the pending state and follows the init choices to a leaf.
    void enterPending();

    State *m_current = nullptr;
    State *m_next = nullptr;
    State *m_source = nullptr;
    State *m_top;
    int m_value = -1;
    bool m_started = false;
    bool m_transitionPending = false;
    State *m_target = nullptr;
};

Q_DECLARE_INTERFACE(Hsm, "Hsm")
