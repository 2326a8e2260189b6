#pragma once

#include <QDateTime>
#include <QString>

#include <string>

// A calendar date and time of day in local time, whole seconds, as it travels
// between the bus converters, the datapoints and the screens. All six fields
// zero means "not set"; no field is range-checked.
class KVODate
{
public:
    KVODate() = default;
    explicit KVODate(const QDateTime &dateTime);

    void clear();
    // The current system time as local calendar time.
    void setToNow();
    bool isNull() const;

    bool operator==(const KVODate &other) const;
    bool operator!=(const KVODate &other) const { return !(*this == other); }
    // Field by field from year to second.
    bool operator>(const KVODate &other) const;

    // Local time; invalid when not set or when the fields are impossible.
    QDateTime toQDateTime() const;
    // "YYYY/MM/DD hh:mm:ss".
    std::string toString() const;
    // The default locale's short date and time, or the "NOT_SET" text.
    QString toLocalString() const;
    QString toLocalString(const QString &format) const;
    // Signed hours and minutes from this value to the other ("hh:mm" or
    // "-hh:mm"); empty when either is not set.
    QString durationTo(const KVODate &other) const;
    QString durationTo(const QDateTime &other) const;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
