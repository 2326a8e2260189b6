// One 3-byte slot of a day datapoint, decoded by both kinds of switch point.
// Another length changes nothing. Three bytes give the time in 10-minute steps
// and the activity and temperature (or the 16-bit activity) they carry, and
// encode back to themselves. The first eight bytes, taken as a temperature,
// always encode to a slot whose temperature lies in the 12-bit field.

#include "datapoints/timeprogramfcpoweroperatedswitchpoint.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstring>

namespace {

void checkUnchanged(const TimeProgramSwitchPoint &point)
{
    FUZZ_CHECK(point.hour() == 6 && point.minute() == 0);
    FUZZ_CHECK(point.activityNumber() == 0);
    FUZZ_CHECK(point.value() == 20.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList names;
    const QList<double> setPoints;

    TimeProgramSwitchPoint temperature(0, &names, &setPoints);
    TimeProgramFcPowerOperatedSwitchPoint power(0, &names, &setPoints);
    temperature.fromByteArray(bytes);
    power.fromByteArray(bytes);

    if (size != 3) {
        checkUnchanged(temperature);
        checkUnchanged(power);
    } else {
        for (const TimeProgramSwitchPoint *point : {&temperature, static_cast<TimeProgramSwitchPoint *>(&power)}) {
            FUZZ_CHECK(point->hour() == data[2] / 6);
            FUZZ_CHECK(point->minute() == data[2] % 6 * 10);
            FUZZ_CHECK(point->toByteArray() == bytes);
        }
        FUZZ_CHECK(temperature.activityNumber() == data[1] >> 4);
        FUZZ_CHECK(std::lround(temperature.value() * 10) == ((data[1] & 0x0F) << 8 | data[0]));
        FUZZ_CHECK(power.activityNumber() == (data[0] | data[1] << 8));
        FUZZ_CHECK(power.value() == power.activityNumber());
    }

    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        TimeProgramSwitchPoint own(0, &names, &setPoints);
        own.setActivityNumber(TimeProgramSwitchPoint::kUserActivity);
        own.setValue(value);
        const QByteArray slot = own.toByteArray();
        FUZZ_CHECK(slot.size() == 3);
        FUZZ_CHECK(uint8_t(slot[1]) >> 4 == TimeProgramSwitchPoint::kUserActivity);
        const int tenths = (uint8_t(slot[1]) & 0x0F) << 8 | uint8_t(slot[0]);
        if (value >= 0 && value <= 409.5)
            FUZZ_CHECK(tenths == int(std::floor(value * 10 + 0.5)));
        else if (value > 409.5)
            FUZZ_CHECK(tenths == 0xFFF);
        else
            FUZZ_CHECK(tenths == 0);
    }
    return 0;
}
