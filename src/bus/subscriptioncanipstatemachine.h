#pragma once

#include "foundation/itimer.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <mutex>

// The life of one CANIP subscription: registering it, keeping it, dropping
// it, and retrying a failed request after 500 ms, three times per phase. It
// sends nothing itself: its signals ask for the requests (onRegister, onDrop)
// and report the start and the end of the subscription (onSubscribed, onEnd);
// the outcome of each request comes back through the on…Ack/on…Err calls.
// The operations answer whether the event fitted the state.
//
// Signals are emitted with the lock released: an onEnd may lead straight
// back into registerSubscription (a renewal while users remain).
class SubscriptionCANIPStateMachine : public QObject
{
    Q_OBJECT
public:
    enum State {
        STATE_REGISTERING = 0,      // register request outstanding; also a new machine
        STATE_REGISTER_RETRY = 1,   // register request failed, waiting for the retry timer
        STATE_REGISTERING_DROP = 2, // register request outstanding, no longer wanted
        STATE_SUBSCRIBED = 3,
        STATE_UNREGISTERING = 4,    // unregister request outstanding
        STATE_UNREGISTER_RETRY = 5, // unregister request failed, waiting for the retry timer
        STATE_ENDED = 6,            // unregistered, or given up
    };

    static constexpr int RetryDelayMs = 500;
    static constexpr uint8_t MaxRetries = 3;

    // An empty factory gives real timers.
    explicit SubscriptionCANIPStateMachine(QObject *parent = nullptr, TimerFactory timers = {});
    ~SubscriptionCANIPStateMachine() override;

    bool registerSubscription();
    // The subscription is no longer wanted, or must be renewed.
    bool deactivate();
    bool onRegisterAck();
    bool onRegisterErr();
    bool onUnregisterAck();
    bool onUnregisterErr();
    void onErrorTimer();

    // Stores the state, emitting onSubscribed for 3 and onEnd for 6.
    void setState(int state);
    int getState() const;
    void stopRetryTimer();

signals:
    void onRegister();
    void onDrop();
    void onSubscribed();
    void onEnd();

private:
    enum Emit { None, Register, Drop, Subscribed, End };

    // These run with the lock held and answer the signal to emit after it.
    Emit retry();
    bool drop(Emit &emitted);
    bool registerLocked(Emit &emitted);

    void emitSignal(Emit emitted);

    mutable std::mutex m_mutex;
    int m_state = STATE_REGISTERING;
    std::unique_ptr<ITimer> m_retryTimer;
    uint8_t m_retriesLeft = MaxRetries;
};
