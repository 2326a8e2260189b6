/*
 * Provides two recording executioners. Each logs every activate and deactivate as a string in
 * calls (the periodic one appends the period, e.g. "activate 500"), always reports success, and
 * appends every delivered message to messages.
 */
#pragma once

#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/isubscriptionperiodicexecutioner.h"

#include <QList>
#include <QStringList>

#include <utility>

// Record what the sharing objects ask for; the test plays the bus side by
// emitting the executioner's signals itself.
class FakeOnChangeExecutioner : public ISubscriptionOnChangeExecutioner
{
public:
    bool activate() override
    {
        calls << QStringLiteral("activate");
        return true;
    }
    bool deactivate() override
    {
        calls << QStringLiteral("deactivate");
        return true;
    }
    void handleMessage(const QByteArray &message) override { messages << message; }
    const QByteArray &handle() const override { return m_handle; }

    // Returns the calls so far and leaves the list empty, so each check sees only the calls made
    // since the previous one.
    QStringList takeCalls() { return std::exchange(calls, {}); }
    QStringList calls;
    // What the register delivered.
    QList<QByteArray> messages;

private:
    // A fixed 16-byte handle that stays the same for the object's life and is returned by
    // reference.
    QByteArray m_handle = QByteArray(16, '\0');
};

class FakePeriodicExecutioner : public ISubscriptionPeriodicExecutioner
{
public:
    bool activate(uint32_t period) override
    {
        calls << QStringLiteral("activate %1").arg(period);
        return true;
    }
    bool deactivate() override
    {
        calls << QStringLiteral("deactivate");
        return true;
    }
    void handleMessage(const QByteArray &message) override { messages << message; }
    const QByteArray &handle() const override { return m_handle; }

    QStringList takeCalls() { return std::exchange(calls, {}); }
    QStringList calls;
    // What the register delivered.
    QList<QByteArray> messages;

private:
    QByteArray m_handle = QByteArray(16, '\0');
};
