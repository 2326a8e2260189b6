// An enumeration datapoint's value as a device sends it, decoded from the
// cache and from a bus reply, with or without device bounds. Input: flags
// (bit 0 bounds), minimum, maximum (4 bytes each), then the value's bytes.

#include "bus/busqueryhandler.h"
#include "datapoints/metadatapointenum.h"
#include "dictionary/datapointproperties.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"

namespace {

void checkRead(MetaDataPointEnum &dp, int readMode, const QByteArray &raw, const DatapointProperties *bounds)
{
    bool ok = false;
    const uint8_t value = dp.getValue(&ok, readMode);

    // The cache gives its first byte; a bus reply must be exactly one byte.
    bool expectOk = readMode == 1 ? !raw.isEmpty() : raw.size() == 1;
    const uint8_t byte = raw.isEmpty() ? 0 : uint8_t(raw.at(0));
    if (byte == 255)
        expectOk = false;
    if (bounds && (uint32_t(byte) < uint32_t(bounds->minimum) || uint32_t(byte) > uint32_t(bounds->maximum)))
        expectOk = false;
    FUZZ_CHECK(ok == expectOk);
    if (ok)
        FUZZ_CHECK(value == byte);

    const QString description = dp.getValueDescription(readMode);
    const QString text = dp.getValueAsString(readMode);
    FUZZ_CHECK(ok ? !description.isEmpty() && text == description : description.isEmpty() && text == "--");
    if (ok)
        FUZZ_CHECK(description == dp.getDescriptionOfValue(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadFuzzDictionary();
    FuzzReader in(data, size);
    const uint8_t flags = in.byte();
    DatapointProperties bounds;
    bounds.minimum = in.integer<int32_t>();
    bounds.maximum = in.integer<int32_t>();
    const QByteArray raw = in.rest();

    const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(
        static_cast<const ObjectDictionaryHelper *>(ObjectDictionaryHelper::getInstance())->getDataPoint(0x100D, 5));
    FUZZ_CHECK(entry);
    FuzzBus bus;
    bus.reply = raw;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    const DatapointProperties *record = (flags & 1) ? &bounds : nullptr;
    MetaDataPointEnum dp(nullptr, &handler, entry, record, 0);

    dp.onNewValue(raw);
    checkRead(dp, 1, raw, record);
    checkRead(dp, 0, raw, record);
    const QStringList texts = dp.getValueDescriptions(false);
    FUZZ_CHECK(texts.size() <= 4);
    FUZZ_CHECK(dp.getValueDescriptions(true).size() == 4);
    return 0;
}
