#pragma once

#include "fakecanipclient.h"
#include "faketimers.h"
#include "hexbytes.h"

#include <QByteArray>
#include <QList>

// A message about node 3, object 0x1234, sub-index 2, after the function and
// qos bytes.
inline QByteArray message(const char *function, const char *payload)
{
    return hex("02000000") + hex(function) + hex("14031234" "02") + hex(payload);
}

// The bus side of the subscription executioners: a fresh CANIP message
// handler whose client records what goes out, an empty subscription
// register, and retry timers on a clock the test moves. The test answers a
// recorded call by feeding its receiver's reply slot a finished D-Bus call.
class SubscriptionBench
{
public:
    void setUp();
    void tearDown();

    FakeCANIPClient *client() const { return m_client; }
    // For the executioners under test.
    TimerFactory timers() { return m_timers.factory(); }
    // Moves the retry timers' clock on.
    void advance(qint64 msec) { m_timers.advance(msec); }

    // The calls made since the last take.
    QList<FakeCANIPClient::Call> takeCalls();
    // Their payloads only.
    QList<QByteArray> takeSent();

    // The reply slot named by the call's member gets a finished call whose
    // reply carries the bytes (answer) or an error (fail). False when the
    // call named no slot its receiver has.
    static bool answer(const FakeCANIPClient::Call &call, const QByteArray &reply);
    static bool fail(const FakeCANIPClient::Call &call);

private:
    static bool deliver(const FakeCANIPClient::Call &call, const QByteArray *reply);

    FakeCANIPClient *m_client = nullptr;
    FakeTimers m_timers;
};
