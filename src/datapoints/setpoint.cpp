/*
 * Implements the range checks and temperature rounding of SetPoint. init validates every field and
 * falls back to 0 or the "none" values, while setTime and setActivity keep the old value on
 * refusal. The temperature setters store any value; setTemperature only clamps to the int range.
 */
#include "datapoints/setpoint.h"

#include "foundation/logger.h"

#include <climits>
#include <cmath>

namespace {

constexpr float kNoTemperature = -1000.0f;
constexpr float kMaxTemperature = 100.0f;

} // namespace

SetPoint::SetPoint(int hour, int minute, int activity, float temperature)
{
    init(hour, minute, activity, temperature);
}

void SetPoint::init(int hour, int minute, int activity, float temperature)
{
    // Unsigned comparisons refuse negative values as well.
    if (unsigned(hour) > 23) {
        LOGF(LogLevel::Error, "Trying to set an invalid hour to a set point.");
        m_hour = 0;
    } else {
        m_hour = hour;
    }
    if (unsigned(minute) > 59) {
        LOGF(LogLevel::Error, "Trying to set an invalid minute to a set point.");
        m_minute = 0;
    } else {
        m_minute = minute;
    }
    // Adding 1 maps -1 (no activity) to 0, so -1..15 pass; 16 gives 17 and any other negative
    // value wraps far above 16, both refused.
    if (unsigned(activity) + 1u > 16u) {
        LOGF(LogLevel::Error, "Trying to set an invalid activity to a set point.");
        m_activity = kNoActivity;
    } else {
        m_activity = activity;
    }
    // Range -1000.0 to 100.0 inclusive; NaN fails both comparisons and is refused.
    if (temperature >= kNoTemperature && temperature <= kMaxTemperature) {
        setTemperature(temperature);
    } else {
        LOGF(LogLevel::Error, "Trying to set an invalid temperature to a set point.");
        m_temperatureTenths = kNoTemperatureTenths;
    }
}

void SetPoint::setTime(int hour, int minute)
{
    if (unsigned(hour) <= 23)
        m_hour = hour;
    if (unsigned(minute) <= 59)
        m_minute = minute;
}

void SetPoint::setActivity(int activity)
{
    if (unsigned(activity) <= 15) {
        m_activity = activity;
        return;
    }
    LOGF(LogLevel::Error, "Trying to set an invalid activity to a set point.");
}

void SetPoint::setTemperature(float temperature)
{
    // Half rounds up: 21.25 gives floor(212.5 + 0.5) = 213 tenths.
    const double tenths = std::floor(10.0 * double(temperature) + 0.5);
    // Keep the conversion to int defined for values no schedule can hold.
    if (std::isnan(tenths))
        m_temperatureTenths = kNoTemperatureTenths;
    else if (tenths >= double(INT_MAX))
        m_temperatureTenths = INT_MAX;
    else if (tenths <= double(INT_MIN))
        m_temperatureTenths = INT_MIN;
    else
        m_temperatureTenths = int(tenths);
}

void SetPoint::setTemperatureTenths(int tenths)
{
    m_temperatureTenths = tenths;
}

float SetPoint::getTemperature() const
{
    // Scaled in double before narrowing to float: 213 tenths gives 21.3.
    return float(m_temperatureTenths * 0.1);
}

bool SetPoint::operator==(const SetPoint &other) const
{
    // All four fields count, unlike the ordering below.
    return m_hour == other.m_hour && m_minute == other.m_minute && m_activity == other.m_activity &&
           m_temperatureTenths == other.m_temperatureTenths;
}

bool SetPoint::operator<(const SetPoint &other) const
{
    // Hour, then minute; activity and temperature are ignored, so two points at the same time are
    // equivalent when sorting.
    if (m_hour != other.m_hour)
        return m_hour < other.m_hour;
    return m_minute < other.m_minute;
}
