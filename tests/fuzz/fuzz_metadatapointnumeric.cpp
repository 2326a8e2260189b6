// A numeric datapoint's value as a device sends it, decoded from the cache and
// from a bus reply, for any data type, gain, unit and device limits; then a
// write of any number. Input: type, flags (bit 0 limits, bit 1 array, bit 2
// sub-index 0), gain choice (from 0x80: 8 bytes of a double follow), unit
// choice, minimum, maximum (4 bytes each), step, the number to write
// (8 bytes), then the value's bytes.

#include "bus/busqueryhandler.h"
#include "datapoints/metadatapointnumeric.h"
#include "dictionary/datapointproperties.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"

#include <cmath>

namespace {

struct Width
{
    int bytes = 0; // 0: not decoded
    bool isSigned = false;
};

Width widthOf(uint32_t type)
{
    switch (type) {
    case ObdDataType::I8:
        return {1, true};
    case ObdDataType::I16:
        return {2, true};
    case ObdDataType::I32:
        return {4, true};
    case ObdDataType::U8:
        return {1, false};
    case ObdDataType::U16:
        return {2, false};
    case ObdDataType::U32:
        return {4, false};
    default:
        return {};
    }
}

int64_t decode(const QByteArray &raw, bool isSigned)
{
    uint64_t value = 0;
    for (int i = raw.size() - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(raw.at(i));
    const int bits = 8 * raw.size();
    if (isSigned && (value >> (bits - 1)) & 1)
        return int64_t(value) - (int64_t(1) << bits);
    return int64_t(value);
}

// The limit as the device means it: the type's width and sign of its bits.
double limitOf(int32_t raw, const Width &width)
{
    if (width.bytes == 1)
        return width.isSigned ? double(int8_t(raw)) : double(uint8_t(raw));
    if (width.bytes == 2)
        return width.isSigned ? double(int16_t(raw)) : double(uint16_t(raw));
    return width.isSigned ? double(raw) : double(uint32_t(raw));
}

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void checkRead(MetaDataPointNumeric &dp, int readMode, const QByteArray &raw, const DatapointProperties *limits)
{
    const ObdMetaDataPointNumeric *entry = dp.getObdMetaDataPoint();
    const Width width = widthOf(entry->dataType);
    bool ok = false;
    const double value = dp.getValue(&ok, readMode);

    bool expectOk = false;
    double expected = 0.0;
    if (entry->IsArray && dp.getSubIndex() == 0) {
        // The element count: one unsigned byte, unscaled, unchecked.
        expectOk = raw.size() == 1;
        expected = expectOk ? double(uint8_t(raw.at(0))) : 0.0;
    } else if (width.bytes > 0 && raw.size() == width.bytes) {
        const int64_t integer = decode(raw, width.isSigned);
        const int64_t notAvailable = width.isSigned ? -(int64_t(1) << (8 * width.bytes - 1))
                                                    : (int64_t(1) << (8 * width.bytes)) - 1;
        expected = double(integer) * entry->Gain;
        expectOk = integer != notAvailable;
        if (limits) {
            const double min = limitOf(limits->minimum, width) * entry->Gain;
            const double max = limitOf(limits->maximum, width) * entry->Gain;
            FUZZ_CHECK(same(dp.getMinValue(), min) && same(dp.getMaxValue(), max));
            if (expected < min || expected > max)
                expectOk = false;
        }
    }
    FUZZ_CHECK(ok == expectOk);
    FUZZ_CHECK(same(value, expected));

    const QString text = dp.getValueAsString(true, readMode);
    FUZZ_CHECK(ok ? !text.isEmpty() && text != QLatin1String("--") : text == QLatin1String("--"));
    FUZZ_CHECK(dp.getValueAsString(readMode) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const double gains[] = {1.0, 0.1, 0.01, 0.5, 10.0, 0.0, -0.5, 0.001};
    static const char *const units[] = {"", "°C", "HoursMinutes", "%", "bar", "kWh"};
    loadFuzzDictionary();
    FuzzReader in(data, size);

    const uint32_t type = in.byte() % 16;
    const uint8_t flags = in.byte();
    const uint8_t gainChoice = in.byte();
    const double gain = gainChoice < 0x80 ? gains[gainChoice % 8] : in.real();
    const char *unit = units[in.byte() % 6];
    DatapointProperties limits;
    limits.minimum = in.integer<int32_t>();
    limits.maximum = in.integer<int32_t>();
    limits.increment = in.byte();
    const double toWrite = in.real();
    const QByteArray raw = in.rest();

    ObdMetaDataPointNumeric entry(type, 0x1000 + type, (flags & 4) ? 0 : 5);
    entry.Gain = gain;
    entry.Unit = QString::fromUtf8(unit);
    entry.IsArray = flags & 2;
    FuzzBus bus;
    bus.reply = raw;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    const DatapointProperties *record = (flags & 1) ? &limits : nullptr;
    MetaDataPointNumeric dp(nullptr, &handler, &entry, record, 0);

    dp.onNewValue(raw);
    checkRead(dp, 1, raw, record);
    checkRead(dp, 0, raw, record);
    dp.getIncrement();
    dp.getUnit(false, true);

    // A write sends exactly the rounded quotient, in the type's width, or
    // nothing when the type cannot hold it.
    const Width width = widthOf(type);
    const bool written = dp.setValue(toWrite);
    const double quotient = gain != 0.0 ? std::round(toWrite / gain) : NAN;
    const double lowest = width.isSigned ? -std::ldexp(1.0, 8 * width.bytes - 1) : 0.0;
    const double highest = width.isSigned ? std::ldexp(1.0, 8 * width.bytes - 1) - 1 : std::ldexp(1.0, 8 * width.bytes) - 1;
    const bool writable = width.bytes > 0 && std::isfinite(quotient) && quotient >= lowest && quotient <= highest;
    FUZZ_CHECK(written == writable);
    if (written) {
        FUZZ_CHECK(bus.written.size() == width.bytes);
        FUZZ_CHECK(double(decode(bus.written, width.isSigned)) == quotient);
    }
    return 0;
}
