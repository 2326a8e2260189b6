#pragma once

#include <cstdint>

// A time of day (hour 0..23, minute 0..59) with one byte of payload.
class ClockTime
{
public:
    ClockTime() = default;
    // Hour and minute are taken together only when both are valid, else the
    // time stays 00:00; the low byte of value is always kept.
    ClockTime(int hour, int minute, int value);

    int getHour() const { return m_hour; }
    int getMinute() const { return m_minute; }
    uint8_t getValue() const { return m_value; }

    // -1 and nothing changed for an invalid time, else 0.
    int setTime(int hour, int minute);
    void setValue(uint8_t value) { m_value = value; }

    // -1 when this time is earlier than hour:minute, 1 when later, 0 when equal.
    int compare(int hour, int minute) const;

private:
    int m_hour = 0;
    int m_minute = 0;
    uint8_t m_value = 0;
};
