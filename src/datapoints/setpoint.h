#pragma once

// One switch point of a day schedule: a time of day, an activity number and a
// temperature, as the day-schedule datapoint carries them. The temperature is
// held in whole tenths of a degree; -1000.0 (-10000 tenths) means "no
// temperature" and activity -1 "no activity".
class SetPoint
{
public:
    static constexpr int kNoActivity = -1;
    static constexpr int kNoTemperatureTenths = -10000;

    SetPoint() = default;
    SetPoint(int hour, int minute, int activity, float temperature);

    // Sets all four fields; a refused value is logged and replaced by 0 (time)
    // or by "none" (activity, temperature).
    void init(int hour, int minute, int activity, float temperature);
    // Hour 0..23 and minute 0..59, each taken on its own; others are ignored.
    void setTime(int hour, int minute);
    // Activity 0..15; anything else is logged and ignored.
    void setActivity(int activity);
    // Rounds half up to whole tenths; no range check.
    void setTemperature(float temperature);
    void setTemperatureTenths(int tenths);

    int getHour() const { return m_hour; }
    int getMinute() const { return m_minute; }
    int getActivity() const { return m_activity; }
    float getTemperature() const;
    int getTemperatureTenths() const { return m_temperatureTenths; }

    bool operator==(const SetPoint &other) const;
    bool operator!=(const SetPoint &other) const { return !(*this == other); }
    // By time of day only.
    bool operator<(const SetPoint &other) const;

private:
    int m_hour = 0;
    int m_minute = 0;
    int m_activity = kNoActivity;
    int m_temperatureTenths = kNoTemperatureTenths;
};
