/*
 * Runs the subscription life cycle under one mutex. Each public operation checks the state under
 * the lock, moves it and records at most one signal, which emitSignal fires after the lock is
 * released. The retry timer, made once in the constructor, calls back into onErrorTimer, which
 * re-enters registerSubscription or the drop path. retry, drop and registerLocked expect the lock
 * held and share the retry count. That count is reset at the start of each register or drop phase
 * and carried on across retries.
 */
#include "bus/subscriptioncanipstatemachine.h"

#include "foundation/logger.h"
#include "foundation/qttimer.h"

// An event that does not fit the state is logged and ignored.
#define LOG_INVALID_STATE(format) \
    LOGF_FROM("subscriptioncanipstatemachine", LogLevel::Warning, format, m_state)

// The factory, or its default, is called once. The timer is owned here and calls onErrorTimer on
// this machine.
SubscriptionCANIPStateMachine::SubscriptionCANIPStateMachine(QObject *parent, TimerFactory timers)
    : QObject(parent)
    , m_retryTimer(QtTimer::orDefault(std::move(timers))())
{
    m_retryTimer->setCallback([this] { onErrorTimer(); });
}

SubscriptionCANIPStateMachine::~SubscriptionCANIPStateMachine() = default;

bool SubscriptionCANIPStateMachine::registerSubscription()
{
    Emit emitted = None;
    bool accepted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        accepted = registerLocked(emitted);
    }
    // Emitting outside the lock matters: the mutex is not recursive, so a slot calling back into
    // the machine would otherwise block.
    emitSignal(emitted);
    return accepted;
}

bool SubscriptionCANIPStateMachine::deactivate()
{
    Emit emitted = None;
    bool accepted = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (m_state) {
        case STATE_REGISTERING:
            // The register answer decides: an ack drops at once, an error ends.
            m_state = STATE_REGISTERING_DROP;
            break;
        case STATE_REGISTER_RETRY:
        case STATE_UNREGISTER_RETRY:
            // The pending retry is cancelled and the machine ends without sending anything
            // further.
            m_state = STATE_ENDED;
            m_retryTimer->stop();
            emitted = End;
            break;
        case STATE_SUBSCRIBED:
            accepted = drop(emitted);
            break;
        case STATE_UNREGISTERING:
            // An unregister is already under way, so the call is refused. Already dropping or
            // ended falls to the default and counts as accepted.
            accepted = false;
            break;
        default: // already dropping, or ended
            break;
        }
    }
    emitSignal(emitted);
    return accepted;
}

bool SubscriptionCANIPStateMachine::onRegisterAck()
{
    Emit emitted = None;
    bool accepted = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == STATE_REGISTERING) {
            m_state = STATE_SUBSCRIBED;
            m_retriesLeft = MaxRetries;
            emitted = Subscribed;
        } else if (m_state == STATE_REGISTERING_DROP) {
            // The ack came for a subscription no longer wanted, so it is dropped right away with a
            // fresh retry count.
            drop(emitted);
        } else {
            LOG_INVALID_STATE("INVALID STATE %d");
            accepted = false;
        }
    }
    emitSignal(emitted);
    return accepted;
}

bool SubscriptionCANIPStateMachine::onRegisterErr()
{
    Emit emitted = None;
    bool accepted = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == STATE_REGISTERING) {
            m_state = STATE_REGISTER_RETRY;
            // Example with MaxRetries 3: failures leave 2, 1 and 0 retries, each arming the 500 ms
            // timer. The fourth failure finds 0 and ends the machine with onEnd.
            emitted = retry();
        } else if (m_state == STATE_REGISTERING_DROP) {
            m_state = STATE_ENDED;
            emitted = End;
        } else {
            LOG_INVALID_STATE("INVALID STATE %d");
            accepted = false;
        }
    }
    emitSignal(emitted);
    return accepted;
}

bool SubscriptionCANIPStateMachine::onUnregisterAck()
{
    Emit emitted = None;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == STATE_UNREGISTERING) {
            m_state = STATE_ENDED;
            m_retriesLeft = MaxRetries;
            emitted = End;
        } else {
            // Taken all the same: an unregister answer has nothing left to undo.
            LOG_INVALID_STATE("INVALID STATE: %d");
        }
    }
    emitSignal(emitted);
    return true;
}

bool SubscriptionCANIPStateMachine::onUnregisterErr()
{
    Emit emitted = None;
    bool accepted = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == STATE_UNREGISTERING) {
            m_state = STATE_UNREGISTER_RETRY;
            emitted = retry();
        } else {
            LOG_INVALID_STATE("INVALID STATE %d");
            accepted = false;
        }
    }
    emitSignal(emitted);
    return accepted;
}

void SubscriptionCANIPStateMachine::onErrorTimer()
{
    int state = STATE_REGISTERING;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The state is only sampled here. The lock is released before registerSubscription, which
        // takes the same non-recursive mutex.
        state = m_state;
        if (state != STATE_REGISTER_RETRY && state != STATE_UNREGISTER_RETRY)
            LOG_INVALID_STATE("INVALID STATE %d");
    }
    if (state == STATE_REGISTER_RETRY) {
        registerSubscription();
    } else if (state == STATE_UNREGISTER_RETRY) {
        // Taken again under the lock: the state is checked anew.
        Emit emitted = None;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // drop checks the state again. If a deactivate ended the machine meanwhile, it answers
            // false and nothing is emitted.
            drop(emitted);
        }
        emitSignal(emitted);
    }
}

void SubscriptionCANIPStateMachine::setState(int state)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // No transition check and no change to the retry count or the timer: the state is set as
        // given.
        m_state = state;
    }
    if (state == STATE_SUBSCRIBED)
        emitSignal(Subscribed);
    else if (state == STATE_ENDED)
        emitSignal(End);
}

int SubscriptionCANIPStateMachine::getState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

void SubscriptionCANIPStateMachine::stopRetryTimer()
{
    m_retryTimer->stop();
}

SubscriptionCANIPStateMachine::Emit SubscriptionCANIPStateMachine::retry()
{
    if (m_retriesLeft > 0) {
        --m_retriesLeft;
        // Single-shot, so each failure arms exactly one later attempt.
        m_retryTimer->setSingleShot(true);
        m_retryTimer->setInterval(RetryDelayMs);
        m_retryTimer->start();
        return None;
    }
    m_state = STATE_ENDED;
    m_retryTimer->stop();
    return End;
}

bool SubscriptionCANIPStateMachine::drop(Emit &emitted)
{
    switch (m_state) {
    case STATE_REGISTERING_DROP:
    case STATE_SUBSCRIBED:
        m_retriesLeft = MaxRetries;
        break;
    case STATE_UNREGISTER_RETRY:
        break; // a retry: the count goes on
    // When registering, retrying a register, unregistering or ended, there is nothing to drop, and
    // the state is left as it is.
    default:
        return false;
    }
    m_state = STATE_UNREGISTERING;
    emitted = Drop;
    return true;
}

bool SubscriptionCANIPStateMachine::registerLocked(Emit &emitted)
{
    switch (m_state) {
    case STATE_REGISTERING:
    // ENDED can be registered again, which is how a renewal or a re-activation starts over with
    // the full count.
    case STATE_ENDED:
        m_retriesLeft = MaxRetries;
        break;
    case STATE_REGISTER_RETRY:
        // A retry: the count goes on. Asked for before the timer expired, the
        // request goes now and the timer has nothing left to do.
        m_retryTimer->stop();
        break;
    default:
        return false;
    }
    m_state = STATE_REGISTERING;
    emitted = Register;
    return true;
}

void SubscriptionCANIPStateMachine::emitSignal(Emit emitted)
{
    switch (emitted) {
    case Register:
        emit onRegister();
        break;
    case Drop:
        emit onDrop();
        break;
    case Subscribed:
        emit onSubscribed();
        break;
    case End:
        emit onEnd();
        break;
    case None:
        break;
    }
}
