/*
 * Maps subscription handles to the periodic and on-change executioners that receive messages
 * delivered under them. Executioners are added and removed by their handle(), and dispatch tries
 * the periodic map before the on-change one. The instance is a function-local static, and a
 * file-scope pointer tracks it so that existing() turns null once it is destroyed.
 */
#include "bus/subscriptionregister.h"

#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/isubscriptionperiodicexecutioner.h"

namespace {

// Set by the constructor and cleared by the destructor, so it is non-null only while the instance
// lives.
SubscriptionRegister *living = nullptr;

} // namespace

SubscriptionRegister *SubscriptionRegister::instance()
{
    static SubscriptionRegister subscriptions;
    return &subscriptions;
}

SubscriptionRegister *SubscriptionRegister::existing()
{
    return living;
}

SubscriptionRegister::SubscriptionRegister()
{
    living = this;
}

SubscriptionRegister::~SubscriptionRegister()
{
    living = nullptr;
}

void SubscriptionRegister::addPeriodic(ISubscriptionPeriodicExecutioner *executioner)
{
    // Checked first because QMap::insert would replace the executioner already stored under this
    // handle.
    if (!m_periodic.contains(executioner->handle()))
        m_periodic.insert(executioner->handle(), executioner);
}

void SubscriptionRegister::addOnChange(ISubscriptionOnChangeExecutioner *executioner)
{
    if (!m_onChange.contains(executioner->handle()))
        m_onChange.insert(executioner->handle(), executioner);
}

void SubscriptionRegister::removePeriodic(ISubscriptionPeriodicExecutioner *executioner)
{
    // Removes by handle alone, so it also drops a different executioner registered under the same
    // handle.
    m_periodic.remove(executioner->handle());
}

void SubscriptionRegister::removeOnChange(ISubscriptionOnChangeExecutioner *executioner)
{
    m_onChange.remove(executioner->handle());
}

bool SubscriptionRegister::dispatchPeriodic(const QByteArray &handle, const QByteArray &message)
{
    ISubscriptionPeriodicExecutioner *executioner = m_periodic.value(handle);
    if (!executioner)
        return false;
    executioner->handleMessage(message);
    return true;
}

bool SubscriptionRegister::dispatchOnChange(const QByteArray &handle, const QByteArray &message)
{
    ISubscriptionOnChangeExecutioner *executioner = m_onChange.value(handle);
    if (!executioner)
        return false;
    executioner->handleMessage(message);
    return true;
}

void SubscriptionRegister::dispatch(const QByteArray &handle, const QByteArray &message)
{
    // A message for a handle nobody subscribes under (any more) is dropped.
    if (!dispatchPeriodic(handle, message))
        dispatchOnChange(handle, message);
}

std::pair<int, int> SubscriptionRegister::count() const
{
    return {m_periodic.size(), m_onChange.size()};
}

void SubscriptionRegister::clear()
{
    m_periodic.clear();
    m_onChange.clear();
}
