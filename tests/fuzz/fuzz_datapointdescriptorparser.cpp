// A device's menu descriptor table and its output-test table (the first input
// byte is the access level passed in, the rest the table). Every whole record
// is read, none beyond the bytes, and each field is the one at its offset.

#include "dictionary/datapointdescriptorparser.h"
#include "fuzzcheck.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads a little-endian 16-bit value, so bytes 0x34, 0x12 give 0x1234; the caller keeps at + 1
// inside the table.
uint16_t word(const Bytes &b, size_t at)
{
    return uint16_t(b[at] | (b[at + 1] << 8));
}

// Reads a little-endian 32-bit value as signed, so FF FF FF FF gives -1.
int32_t longWord(const Bytes &b, size_t at)
{
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

void checkDescriptors(const Bytes &table, uint8_t level)
{
    const std::vector<DatapointProperties> records = parseDatapointDescriptors(table, level);
    size_t expected = 0;
    size_t size = 0;
    // The 4-byte header picks the layout: a first word of 0, or a second word other than 1 or 2,
    // means no records. A second word of 1 means 22-byte records and 2 means 15-byte records. For
    // example, 54 bytes with word 1 give (54 - 4) / 22 = 2 records, and the leftover 6 bytes are
    // ignored.
    if (table.size() >= 4 && word(table, 0) != 0 && (word(table, 2) == 1 || word(table, 2) == 2)) {
        size = word(table, 2) == 1 ? 22 : 15;
        expected = (table.size() - 4) / size;
    }
    FUZZ_CHECK(records.size() == expected);
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t at = 4 + i * size;
        const DatapointProperties &r = records[i];
        // Every offset checked is at most at + 14, which lies inside even a 15-byte record.
        FUZZ_CHECK(r.maxLength == table[at + 1]);
        FUZZ_CHECK(r.objectIndex == word(table, at + 2));
        FUZZ_CHECK(r.minimum == longWord(table, at + 4));
        FUZZ_CHECK(r.maximum == longWord(table, at + 8));
        FUZZ_CHECK(r.subIndex == table[at + 12]);
        // The read level always comes from the input's first byte. The two layouts differ only in
        // where the increment sits and in whether the write level is that byte or the record's
        // byte 14.
        FUZZ_CHECK(r.readAccessLevel == level);
        FUZZ_CHECK(r.increment == (size == 22 ? table[at + 14] : table[at + 13]));
        FUZZ_CHECK(r.writeAccessLevel == (size == 22 ? level : table[at + 14]));
    }
    // The QByteArray overload must find the same number of records as the vector one.
    const QByteArray copy(reinterpret_cast<const char *>(table.data()), int(table.size()));
    FUZZ_CHECK(parseDatapointDescriptors(copy, level).size() == records.size());
}

void checkOutputTest(const Bytes &table)
{
    const std::vector<OutputTestDescriptor> records = parseOutputTestDescriptors(table);
    // Fewer than 12 bytes, a 4-byte header plus one 8-byte record, give none; 21 bytes give (21 -
    // 4) / 8 = 2.
    FUZZ_CHECK(records.size() == (table.size() < 12 ? 0 : (table.size() - 4) / 8));
    const QByteArray copy(reinterpret_cast<const char *>(table.data()), int(table.size()));
    FUZZ_CHECK(parseOutputTestDescriptors(copy).size() == records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t at = 4 + i * 8;
        FUZZ_CHECK(records[i].category == table[at]);
        FUZZ_CHECK(records[i].valueListIndex == table[at + 1]);
        FUZZ_CHECK(records[i].nameIndex == table[at + 2]);
        // The object index is signed, so FF FF reads as -1.
        FUZZ_CHECK(records[i].objectIndex == int16_t(word(table, at + 4)));
        FUZZ_CHECK(records[i].subIndex == table[at + 6]);
        FUZZ_CHECK(records[i].actuatorId == table[at + 7]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no access-level byte to pass.
    if (size == 0)
        return 0;
    const Bytes table(data + 1, data + size);
    checkDescriptors(table, data[0]);
    checkOutputTest(table);
    return 0;
}
