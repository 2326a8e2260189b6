// Datapoint properties as a device reports them. A properties list: a count
// byte, then 16-byte entries, read entry by entry as the list reader does;
// only complete entries are taken, whatever the count promises, and an entry
// cut short is never marked available. The 18-byte entry form reads any
// array, fields past its end as 0.

#include "dictionary/datapointdata.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"

#include <QDataStream>

#include <cmath>
#include <limits>

namespace {

// A field the bytes do not hold in full reads as 0, as from a stream.
uint32_t littleEndian(const QByteArray &bytes, int offset, int width)
{
    if (offset + width > bytes.size())
        return 0;
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes.at(offset + i));
    return value;
}

double narrowed(uint32_t raw, uint32_t type)
{
    switch (type) {
    case ObdDataType::I8:
        return int8_t(raw);
    case ObdDataType::I16:
        return int16_t(raw);
    case ObdDataType::I32:
        return int32_t(raw);
    case ObdDataType::U8:
    case ObdDataType::Enumeration:
        return uint8_t(raw);
    case ObdDataType::U16:
        return uint16_t(raw);
    default:
        return raw;
    }
}

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void checkListEntry(const DataPointData &data, const QByteArray &entry)
{
    FUZZ_CHECK(data.isAvailable());
    const uint16_t objId = uint16_t(littleEndian(entry, 0, 2));
    const uint8_t subIdx = uint8_t(entry.at(2));
    FUZZ_CHECK(data.getObjectId() == objId && data.getSubIndex() == subIdx);
    ObjectDictionaryHelper *helper = ObjectDictionaryHelper::getInstance();
    double gain = 1.0;
    const bool numeric = helper->getGain(gain, objId, subIdx);
    const double scale = numeric ? gain : 1.0;
    const uint32_t type = helper->getDataType(objId, subIdx);
    const uint8_t x = uint8_t(entry.at(15));

    const DataPointData fresh(false);
    double min = fresh.getMin(), max = fresh.getMax(), def = fresh.getDefault(), incr = fresh.getIncrement();
    uint8_t length = 0;
    if ((type >= ObdDataType::I8 && type <= ObdDataType::U32) || type == ObdDataType::Enumeration) {
        min = narrowed(littleEndian(entry, 3, 4), type);
        max = narrowed(littleEndian(entry, 7, 4), type);
        def = narrowed(littleEndian(entry, 11, 4), type);
        incr = x;
    } else if (type == ObdDataType::VisibleString || type == ObdDataType::OctetString) {
        length = x;
    }
    FUZZ_CHECK(same(data.getMin(), min * scale) && same(data.getMax(), max * scale));
    FUZZ_CHECK(same(data.getDefault(), def * scale) && same(data.getIncrement(), incr * scale));
    FUZZ_CHECK(data.getLength() == length);
    FUZZ_CHECK(data.getReadAccessLevel() == 0 && data.getWriteAccessLevel() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadFuzzDictionary();
    const QByteArray bytes = fuzzBytes(data, size);

    // The list.
    const int count = bytes.isEmpty() ? 0 : uint8_t(bytes.at(0));
    const QByteArray entries = bytes.mid(1);
    QDataStream stream(entries);
    stream.setByteOrder(QDataStream::LittleEndian);
    int complete = 0;
    for (int i = 0; i < count; ++i) {
        DataPointData entry(false);
        stream >> entry;
        if (stream.status() != QDataStream::Ok) {
            FUZZ_CHECK(!entry.isAvailable());
            break;
        }
        checkListEntry(entry, entries.mid(16 * i, 16));
        ++complete;
    }
    FUZZ_CHECK(complete == std::min(count, entries.size() / 16));
    DataPointData past(false);
    stream >> past;
    FUZZ_CHECK(past.isAvailable() == (stream.status() == QDataStream::Ok));

    // The 18-byte entry, of the input's first bytes and of all of them.
    for (const QByteArray &entry : {bytes.left(18), bytes}) {
        const DataPointData read = DataPointData::fromByteArray(entry);
        FUZZ_CHECK(read.isAvailable());
        FUZZ_CHECK(read.getObjectId() == littleEndian(entry, 0, 2));
        FUZZ_CHECK(read.getSubIndex() == littleEndian(entry, 2, 1));
        FUZZ_CHECK(read.getMin() == littleEndian(entry, 3, 4));
        FUZZ_CHECK(read.getMax() == littleEndian(entry, 7, 4));
        FUZZ_CHECK(read.getDefault() == littleEndian(entry, 11, 4));
        FUZZ_CHECK(read.getLength() == littleEndian(entry, 15, 1));
        FUZZ_CHECK(read.getIncrement() == littleEndian(entry, 15, 1));
        FUZZ_CHECK(read.getReadAccessLevel() == littleEndian(entry, 16, 1));
        FUZZ_CHECK(read.getWriteAccessLevel() == littleEndian(entry, 17, 1));
        read.print();
    }
    return 0;
}
