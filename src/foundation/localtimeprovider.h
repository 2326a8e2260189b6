#pragma once

#include "foundation/ilocaltimeprovider.h"
#include "foundation/internalsystemtimeprovider.h"

#include <QDateTime>

#include <functional>

// The process-wide source of local time: forwards to one replaceable
// provider, the operating system's local time until another is set.
// Every reader of "now" goes through here.
class LocalTimeProvider : public ILocalTimeProvider
{
public:
    static LocalTimeProvider &instance();

    LocalTimeProvider(const LocalTimeProvider &) = delete;
    LocalTimeProvider &operator=(const LocalTimeProvider &) = delete;

    // Not owned: an installed provider must live until the process ends.
    // Null leaves no provider: an invalid time and false everywhere.
    void setProvider(ILocalTimeProvider *provider);
    ILocalTimeProvider *provider() const { return m_current; }

    // Puts a date and time, in standard time, on the clock the provider
    // reads; true once it is there.
    using ClockSetter = std::function<bool(const QDateTime &standardTime)>;
    // Handed in with a provider whose clock can be set; empty for none.
    void setClockSetter(ClockSetter setter);
    // False, and nothing changed, when no clock can be set or setting failed.
    bool setStandardTime(const QDateTime &standardTime);

    // Reads the clock the provider counts on again, where it has one that is
    // read once and then counted on; false when none is, or it cannot be read.
    using ClockRefresher = std::function<bool()>;
    // Handed in with such a provider; empty for none.
    void setClockRefresher(ClockRefresher refresher);
    bool refreshClock();

    QDateTime currentDateTime() override;
    bool isDaylightSavingActive() override;
    bool hasDaylightSaving() override;
    bool isDaylightTime(const QDateTime &dateTime) override;

    // Makes the operating system's local time current again, with no clock
    // to set or read again.
    static void resetForTesting();

private:
    LocalTimeProvider();

    ILocalTimeProvider *m_current;
    InternalSystemTimeProvider m_internal;
    ClockSetter m_clockSetter;
    ClockRefresher m_clockRefresher;
};
