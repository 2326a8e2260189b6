#pragma once

#include <QDateTime>

#include <functional>

// Reads the system clock; replaced in tests.
using SystemClock = std::function<QDateTime()>;

// A source of the local date and time and of whether daylight saving applies.
class ILocalTimeProvider
{
public:
    virtual ~ILocalTimeProvider() = default;

    virtual QDateTime currentDateTime() = 0;
    virtual bool isDaylightSavingActive() = 0;
    virtual bool hasDaylightSaving() = 0;
    virtual bool isDaylightTime(const QDateTime &dateTime) = 0;
};
