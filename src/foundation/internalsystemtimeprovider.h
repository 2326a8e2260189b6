#pragma once

#include "foundation/ilocaltimeprovider.h"

// The operating system's local time and time zone.
class InternalSystemTimeProvider : public ILocalTimeProvider
{
public:
    // Without a clock, the system clock in local time.
    explicit InternalSystemTimeProvider(SystemClock clock = SystemClock());

    QDateTime currentDateTime() override;
    bool isDaylightSavingActive() override;
    bool hasDaylightSaving() override;
    bool isDaylightTime(const QDateTime &dateTime) override;

private:
    SystemClock m_clock;
};
