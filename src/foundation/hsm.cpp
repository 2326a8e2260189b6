/*
 * Runs the hierarchical state machine. dispatch sends the reserved events to a State's entry,
 * start and exit hooks and any other event to its onEvent. onEvent offers an event from the
 * current leaf outwards until it is consumed. A transition taken there exits states and leaves its
 * target in m_next. enterPending then enters from the current state down to that target and
 * repeats while start handlers choose a child.
 */
#include "foundation/hsm.h"

#include "foundation/logger.h"
#include "foundation/state.h"

namespace {
// The longest path the entry walk records, and its end mark.
constexpr int PathSlots = 8;
} // namespace

Hsm::Hsm(State *top)
    : m_top(top)
{}

const int *Hsm::dispatch(State *state, const int *event)
{
    switch (*event) {
    case EntryEvent:
        LOGF(LogLevel::Error, "Entry event for state");
        return state->onEntry(*this, event);
    case StartEvent:
        return state->onStart(*this, event);
    case ExitEvent:
        return state->onExit(*this, event);
    default:
        return state->onEvent(*this, event);
    }
}

void Hsm::enterPending()
{
    // Repeats because the StartEvent of the new current state may call startState and set m_next
    // again; it ends when a start chooses nothing.
    while (m_next) {
        if (m_next != m_current) {
            // The states from the target up to (not including) the current
            // one, target first; slot 0 is the end mark.
            State *path[PathSlots] = {nullptr};
            int count = 0;
            State *state = m_next;
            while (state && state != m_current && count < PathSlots - 1) {
                // Example: current T, target C whose parent B has parent T gives path[1]=C,
                // path[2]=B, count 2. The loop below enters B, then C, and stops at the null in
                // slot 0.
                path[++count] = state;
                state = state->m_parent;
            }
            Q_ASSERT_X(state == m_current, "Hsm", "target inside the current state, at most 7 levels down");
            // A target not found below the current state within 7 levels is dropped and nothing is
            // entered.
            if (state != m_current) {
                m_next = nullptr;
                return;
            }
            for (; path[count]; --count)
                dispatch(path[count], &EntryEvent);
        }
        m_current = m_next;
        m_next = nullptr;
        dispatch(m_current, &StartEvent);
    }
}

void Hsm::onStart()
{
    m_next = nullptr;
    m_current = m_top;
    dispatch(m_top, &EntryEvent);
    dispatch(m_top, &StartEvent);
    enterPending();
}

void Hsm::onEvent(const int *event)
{
    const int *handedOn = event;
    for (State *state = m_current; state && handedOn; state = state->m_parent) {
        // Records which state handled the event; exitStates and levelsToCommonAncestor measure
        // from it.
        m_source = state;
        handedOn = dispatch(state, handedOn);
    }
    if (!handedOn && m_next)
        enterPending();
    m_started = true;
}

void Hsm::startState(State *target)
{
    if (!m_next)
        m_next = target;
}

void Hsm::transition(State *target)
{
    m_transitionPending = true;
    m_target = target;
}

const int *Hsm::executeTransition(const int *event)
{
    if (!m_transitionPending)
        return event;
    Q_ASSERT_X(m_next == nullptr, "Hsm", "m_next == nullptr");
    m_transitionPending = false;
    // Example: source S and target T2 share the parent P, so 1 is returned. The states below S are
    // exited, then S, and P becomes current, from which enterPending enters T2.
    exitStates(levelsToCommonAncestor(m_target));
    m_next = m_target;
    return nullptr;
}

void Hsm::exitStates(uint8_t levels)
{
    State *state = m_current;
    while (state && state != m_source) {
        dispatch(state, &ExitEvent);
        state = state->m_parent;
    }
    for (uint8_t level = 0; state && level < levels; ++level) {
        dispatch(state, &ExitEvent);
        state = state->m_parent;
    }
    m_current = state;
}

uint8_t Hsm::levelsToCommonAncestor(const State *target) const
{
    // A self-transition exits the source itself, so that it is entered again.
    if (target == m_source)
        return 1;
    uint8_t levels = 0;
    for (const State *state = m_source; state; state = state->m_parent, ++levels) {
        for (const State *inTarget = target; inTarget; inTarget = inTarget->m_parent) {
            if (inTarget == state)
                return levels;
        }
    }
    return 0;
}

void Hsm::callHandler(Handler handler, const int *event)
{
    if (handler)
        (this->*handler)(event);
}

const int *Hsm::handleInState(Handler handler, const int *event)
{
    // Cleared first, so that only a request made by this handler is taken.
    clearTransitionRequest();
    callHandler(handler, event);
    return executeTransition(event);
}
