#pragma once

#include "foundation/ilocaltimeprovider.h"
#include "foundation/localtimeprovider.h"

// The process-wide local time fixed at a moment the test sets, for as long as
// this object lives; the operating system's time comes back afterwards.
class FixedLocalTime : public ILocalTimeProvider
{
public:
    explicit FixedLocalTime(const QDateTime &now = QDateTime())
        : now(now)
    {
        LocalTimeProvider::instance().setProvider(this);
    }
    ~FixedLocalTime() override { LocalTimeProvider::resetForTesting(); }
    FixedLocalTime(const FixedLocalTime &) = delete;
    FixedLocalTime &operator=(const FixedLocalTime &) = delete;

    QDateTime currentDateTime() override { return now; }
    bool isDaylightSavingActive() override { return false; }
    bool hasDaylightSaving() override { return false; }
    bool isDaylightTime(const QDateTime &) override { return false; }

    QDateTime now;
};
