#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>

#include <utility>

class ISubscriptionOnChangeExecutioner;
class ISubscriptionPeriodicExecutioner;

// Which executioner a message delivered under a subscription handle belongs
// to. The executioners enter it when they subscribe and leave it when they
// unsubscribe or die; it owns none of them.
class SubscriptionRegister : public QObject
{
    Q_OBJECT
public:
    // Created on first use, without parent; destroyed at process exit.
    static SubscriptionRegister *instance();
    // The instance while it lives, null before its creation and after its
    // destruction: for those that may be destroyed at exit after it.
    static SubscriptionRegister *existing();
    ~SubscriptionRegister() override;

    // A handle already present keeps its executioner.
    void addPeriodic(ISubscriptionPeriodicExecutioner *executioner);
    void addOnChange(ISubscriptionOnChangeExecutioner *executioner);
    void removePeriodic(ISubscriptionPeriodicExecutioner *executioner);
    void removeOnChange(ISubscriptionOnChangeExecutioner *executioner);

    // Hands the message to the executioner of the handle; false when there is
    // none.
    bool dispatchPeriodic(const QByteArray &handle, const QByteArray &message);
    bool dispatchOnChange(const QByteArray &handle, const QByteArray &message);
    // Either kind; a message for an unknown handle is dropped.
    void dispatch(const QByteArray &handle, const QByteArray &message);

    // (periodic entries, on-change entries)
    std::pair<int, int> count() const;
    void clear();

private:
    SubscriptionRegister();

    QMap<QByteArray, ISubscriptionPeriodicExecutioner *> m_periodic;
    QMap<QByteArray, ISubscriptionOnChangeExecutioner *> m_onChange;
};
