// An error's trend log as a device stores it, decoded by a layout the device
// also sends (its menu-16 records). Input: the number of records (low 5
// bits), then per record the data type (entry 0x1000 + type), a flag byte
// (bit 0: sub-index 5, the entry's own; otherwise 0, which the dictionary
// lacks), the length, minimum and maximum (4 bytes each); the rest is the
// log's bytes.

#include "dictionary/datapointproperties.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"
#include "system/errorentry.h"
#include "system/errortrendlogentry.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadFuzzDictionary();
    FuzzReader input(data, size);
    const int count = input.byte() & 0x1F;
    std::vector<DatapointProperties> layout;
    std::vector<uint32_t> types;
    for (int i = 0; i < count; ++i) {
        DatapointProperties record;
        const uint32_t type = input.byte() & 0x0F;
        record.objectIndex = uint16_t(0x1000 + type);
        record.subIndex = (input.byte() & 1) ? 5 : 0;
        record.maxLength = input.byte();
        record.minimum = input.integer<int32_t>();
        record.maximum = input.integer<int32_t>();
        layout.push_back(record);
        types.push_back(record.subIndex == 5 ? type : 0);
    }
    const QByteArray log = input.rest();

    QList<ErrorTrendLogEntry *> entries;
    decodeErrorTrendLog(layout, log, entries);
    FUZZ_CHECK(entries.size() == count);

    // A field the bytes do not wholly hold, by its length or its type's
    // width, shows 0 and is never out of range.
    qint64 position = 0;
    for (int i = 0; i < count; ++i) {
        const ErrorTrendLogEntry *entry = entries.at(i);
        FUZZ_CHECK(entry->name().endsWith(QLatin1Char(':')));
        FUZZ_CHECK(entry->value().contains(QLatin1Char(' ')));
        const int width = ObdDataType::byteWidth(types[size_t(i)]);
        const bool read = position + std::max<qint64>(layout[size_t(i)].maxLength, width) <= log.size();
        if (!read)
            FUZZ_CHECK(entry->value().startsWith(QStringLiteral("0 ")));
        position += layout[size_t(i)].maxLength;
    }
    qDeleteAll(entries);
    return 0;
}
