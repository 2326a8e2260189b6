/*
 * Forwards every time query to the provider m_current points at, which starts as the embedded
 * operating-system provider, and answers with an invalid time or false when none is set. Clock
 * setting and refreshing go through optional callbacks stored alongside; resetForTesting puts all
 * three back to their starting state.
 */
#include "foundation/localtimeprovider.h"

LocalTimeProvider &LocalTimeProvider::instance()
{
    static LocalTimeProvider holder;
    return holder;
}

LocalTimeProvider::LocalTimeProvider()
    : m_current(&m_internal)
{}

void LocalTimeProvider::setProvider(ILocalTimeProvider *provider)
{
    m_current = provider;
}

void LocalTimeProvider::setClockSetter(ClockSetter setter)
{
    m_clockSetter = std::move(setter);
}

bool LocalTimeProvider::setStandardTime(const QDateTime &standardTime)
{
    // Short-circuits: with no setter or an invalid time the callback is never called.
    return m_clockSetter && standardTime.isValid() && m_clockSetter(standardTime);
}

void LocalTimeProvider::setClockRefresher(ClockRefresher refresher)
{
    m_clockRefresher = std::move(refresher);
}

bool LocalTimeProvider::refreshClock()
{
    return m_clockRefresher && m_clockRefresher();
}

QDateTime LocalTimeProvider::currentDateTime()
{
    return m_current ? m_current->currentDateTime() : QDateTime();
}

bool LocalTimeProvider::isDaylightSavingActive()
{
    return m_current && m_current->isDaylightSavingActive();
}

bool LocalTimeProvider::hasDaylightSaving()
{
    return m_current && m_current->hasDaylightSaving();
}

bool LocalTimeProvider::isDaylightTime(const QDateTime &dateTime)
{
    return m_current && m_current->isDaylightTime(dateTime);
}

void LocalTimeProvider::resetForTesting()
{
    LocalTimeProvider &holder = instance();
    holder.m_current = &holder.m_internal;
    holder.m_clockSetter = nullptr;
    holder.m_clockRefresher = nullptr;
}
