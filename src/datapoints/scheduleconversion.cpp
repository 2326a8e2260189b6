/*
 * Converts between the 19-byte day-schedule record and DaySchedule, either directly through the
 * static fromBytes and toBytes or through the mapper's decode and encode, which only forward to
 * them.
 */
#include "datapoints/scheduleconversion.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr size_t kScheduleSize = 19;
constexpr int kSlots = 6;
constexpr int kActivityWithTemperature = 5;

} // namespace

void ScheduleConversion::fromBytes(DaySchedule &out, const std::vector<unsigned char> &raw)
{
    if (raw.size() != kScheduleSize)
        return;
    out.clear();
    // The record holds six slots whatever the count claims.
    const int count = std::min(int(raw[0]), kSlots);
    for (int i = 0; i < count; ++i) {
        // Worked: bytes 0x2C 0x51 give word 0x512C, activity 5 and 0x12C = 300 tenths, 30.0
        // degrees.
        const int word = int(raw[1 + 3 * i]) | int(raw[2 + 3 * i]) << 8;
        const int steps = raw[3 + 3 * i];
        SetPoint setPoint;
        // Worked: step 45 is 07:30 (45 / 6 = 7 hours, 45 % 6 = 3 tens of minutes). Steps above 143
        // give an hour setTime refuses, so the hour stays 0.
        setPoint.setTime(steps / 6, (steps % 6) * 10);
        setPoint.setActivity(word >> 12);
        if (setPoint.getActivity() == kActivityWithTemperature)
            setPoint.setTemperatureTenths(word & 0x0FFF);
        out.addSetPoint(setPoint);
    }
}

void ScheduleConversion::toBytes(std::vector<unsigned char> &out, const DaySchedule &value)
{
    out.resize(kScheduleSize, 0);
    const int count = value.getNumberOfSetPoints();
    // The true count is written even above six, though only six slots are filled; a count above
    // 255 is truncated to its low byte.
    out[0] = uint8_t(count);
    for (int i = 0; i < count && i < kSlots; ++i) {
        const SetPoint &setPoint = value.getSetPoint(i);
        // Negative tenths, the no-temperature value included, become 0; values above 4095 lose
        // their upper bits to the mask.
        const int temperature = std::max(setPoint.getTemperatureTenths(), 0);
        const uint16_t word = uint16_t((unsigned(setPoint.getActivity()) << 12) | (unsigned(temperature) & 0x0FFF));
        out[1 + 3 * i] = uint8_t(word & 0xFF);
        out[2 + 3 * i] = uint8_t(word >> 8);
        // Minutes round down to the 10-minute step: 07:35 gives 45, read back as 07:30.
        out[3 + 3 * i] = uint8_t((setPoint.getHour() * 60 + setPoint.getMinute()) / 10);
    }
}

void ScheduleConversion::decode(DaySchedule &out, const std::vector<unsigned char> &raw)
{
    fromBytes(out, raw);
}

void ScheduleConversion::encode(std::vector<unsigned char> &out, const DaySchedule &value)
{
    toBytes(out, value);
}
