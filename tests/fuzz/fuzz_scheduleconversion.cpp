// A day schedule as a device sends it (19 bytes; any other length is refused
// and leaves the schedule as it was). What it decodes to is a valid schedule
// that encodes to 19 bytes and decodes back to itself.

#include "datapoints/scheduleconversion.h"
#include "fuzzcheck.h"

#include <algorithm>
#include <tuple>

namespace {

using Bytes = std::vector<unsigned char>;

// Set points of equal time may come in either order.
QList<SetPoint> ordered(QList<SetPoint> points)
{
    std::sort(points.begin(), points.end(), [](const SetPoint &a, const SetPoint &b) {
        return std::make_tuple(a.getHour(), a.getMinute(), a.getActivity(), a.getTemperatureTenths()) <
               std::make_tuple(b.getHour(), b.getMinute(), b.getActivity(), b.getTemperatureTenths());
    });
    return points;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Bytes raw(data, data + size);
    ScheduleConversion converter(1, 0x3431, 1, nullptr, nullptr, nullptr);

    DaySchedule schedule;
    schedule.addSetPoint(SetPoint(6, 30, 2, 0.0f));
    const DaySchedule before = schedule;
    converter.decode(schedule, raw);
    if (raw.size() != 19) {
        FUZZ_CHECK(schedule == before);
        return 0;
    }

    FUZZ_CHECK(schedule.getNumberOfSetPoints() == std::min(int(raw[0]), DaySchedule::kMaxSetPoints));
    for (const SetPoint &point : schedule.getSetPoints()) {
        FUZZ_CHECK(point.getHour() >= 0 && point.getHour() <= 23);
        FUZZ_CHECK(point.getMinute() >= 0 && point.getMinute() <= 50 && point.getMinute() % 10 == 0);
        FUZZ_CHECK(point.getActivity() >= 0 && point.getActivity() <= 15);
        if (point.getActivity() == 5)
            FUZZ_CHECK(point.getTemperatureTenths() >= 0 && point.getTemperatureTenths() <= 0x0FFF);
        else
            FUZZ_CHECK(point.getTemperatureTenths() == SetPoint::kNoTemperatureTenths);
    }

    Bytes encoded;
    converter.encode(encoded, schedule);
    FUZZ_CHECK(encoded.size() == 19);
    FUZZ_CHECK(encoded[0] == schedule.getNumberOfSetPoints());
    DaySchedule back;
    converter.decode(back, encoded);
    FUZZ_CHECK(ordered(back.getSetPoints()) == ordered(schedule.getSetPoints()));

    // Encoding over a longer buffer cuts it to 19 bytes and keeps what lies
    // after the written slots.
    Bytes longer(raw);
    longer.resize(25, 0xA5);
    converter.encode(longer, schedule);
    const auto used = std::ptrdiff_t(1 + 3 * schedule.getNumberOfSetPoints());
    FUZZ_CHECK(longer.size() == 19);
    FUZZ_CHECK(std::equal(encoded.begin(), encoded.begin() + used, longer.begin()));
    FUZZ_CHECK(std::equal(raw.begin() + used, raw.end(), longer.begin() + used));
    return 0;
}
