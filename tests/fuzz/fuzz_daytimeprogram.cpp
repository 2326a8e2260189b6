// A day datapoint as a device sends it, decoded by a day of each kind of
// switch point. Anything but 19 bytes with a count of 1 to 6 is an empty day;
// otherwise the day holds that many switch points at distinct times, in time
// order, encodes to 19 bytes with its count first, and (while its times fit
// the time byte) decodes from those bytes to the same day again.

#include "datapoints/daytimeprogram.h"
#include "datapoints/timeprogramfcpoweroperatedswitchpoint.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "fuzzcheck.h"

#include <QSet>

namespace {

struct Day
{
    Day(bool power, const QStringList &names, const QList<double> &setPoints)
    {
        DayTimeProgram::SwitchPointPool pool;
        for (int i = 0; i < DayTimeProgram::kSwitchPoints; ++i) {
            if (power)
                pool.push_back(std::make_unique<TimeProgramFcPowerOperatedSwitchPoint>(0, &names, &setPoints));
            else
                pool.push_back(std::make_unique<TimeProgramSwitchPoint>(0, &names, &setPoints));
        }
        program = std::make_unique<DayTimeProgram>(nullptr, 0x3431, 0, std::move(pool));
    }
    std::unique_ptr<DayTimeProgram> program;
};

QByteArray slotsOf(const DayTimeProgram &day)
{
    QByteArray all;
    for (const ITimeProgramSwitchPoint *point : day.getSwitchPoints())
        all += point->toByteArray();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList names;
    const QList<double> setPoints;
    const int count = size == 19 ? int8_t(data[0]) : 0;
    const int expected = count >= 1 && count <= DayTimeProgram::kSwitchPoints ? count : 0;

    for (const bool power : {false, true}) {
        Day day(power, names, setPoints);
        day.program->fromByteArray(bytes);
        const QList<ITimeProgramSwitchPoint *> points = day.program->getSwitchPoints();
        FUZZ_CHECK(points.size() == expected);

        QSet<ITimeProgramSwitchPoint *> distinct;
        int previous = -1;
        bool fitsTimeByte = true;
        for (ITimeProgramSwitchPoint *point : points) {
            distinct.insert(point);
            const int key = point->hour() * 256 + point->minute();
            FUZZ_CHECK(key > previous);
            previous = key;
            fitsTimeByte = fitsTimeByte && (point->hour() * 60 + point->minute()) / 10 <= 0xFF;
        }
        FUZZ_CHECK(distinct.size() == points.size());

        const QByteArray encoded = day.program->toByteArray();
        FUZZ_CHECK(encoded.size() == 19);
        FUZZ_CHECK(encoded[0] == char(expected));
        FUZZ_CHECK(encoded.mid(1 + 3 * expected) == QByteArray(18 - 3 * expected, '\0'));
        if (fitsTimeByte) {
            Day again(power, names, setPoints);
            again.program->fromByteArray(encoded);
            FUZZ_CHECK(slotsOf(*again.program) == slotsOf(*day.program));
        }
    }
    return 0;
}
