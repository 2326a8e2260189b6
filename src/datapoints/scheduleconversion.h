#pragma once

#include "datapoints/dayschedule.h"
#include "datapoints/parammapper.h"

#include <vector>

// The 19-byte day schedule: the number of switch points in use, then six
// 3-byte slots: a little-endian word (activity in bits 12-15, temperature in
// tenths in bits 0-11) and the time of day in 10-minute steps.
class ScheduleConversion : public ParamMapperTemplate<DaySchedule, std::vector<unsigned char>>
{
public:
    using ParamMapperTemplate::ParamMapperTemplate;

    // Needs exactly 19 bytes, else the schedule stays as it was. Only the
    // user's own activity (5) carries a temperature.
    static void fromBytes(DaySchedule &out, const std::vector<unsigned char> &raw);
    // Always exactly 19 bytes; slots after the last set point are left as
    // they were.
    static void toBytes(std::vector<unsigned char> &raw, const DaySchedule &value);

    void decode(DaySchedule &out, const std::vector<unsigned char> &raw) override;
    void encode(std::vector<unsigned char> &out, const DaySchedule &value) override;
};
