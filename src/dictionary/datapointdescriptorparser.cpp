/*
 * Decodes little-endian descriptor tables from raw bytes into DatapointProperties and
 * OutputTestDescriptor lists. The QByteArray overloads copy the bytes into a vector and call the
 * vector versions. Records are read at fixed strides, and reading stops once a whole record no
 * longer fits.
 */
#include "dictionary/datapointdescriptorparser.h"

namespace {

constexpr size_t DescriptorHeaderSize = 4;
constexpr size_t Format1RecordSize = 22;
constexpr size_t Format2RecordSize = 15;
constexpr size_t OutputTestHeaderSize = 4;
constexpr size_t OutputTestRecordSize = 8;

// Little-endian 16-bit read; p needs two readable bytes.
uint16_t word(const uint8_t *p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

// Little-endian 32-bit read, taken as signed: FF FF FF FF gives -1.
int32_t longWord(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

std::vector<uint8_t> toVector(const QByteArray &bytes)
{
    return std::vector<uint8_t>(bytes.constBegin(), bytes.constEnd());
}

} // namespace

std::vector<DatapointProperties> parseDatapointDescriptors(const std::vector<uint8_t> &bytes, uint8_t level)
{
    std::vector<DatapointProperties> descriptors;
    if (bytes.size() < DescriptorHeaderSize)
        return descriptors;
    const uint8_t *data = bytes.data();
    // The count only says whether there is anything; the bytes bound the loop.
    if (word(data) == 0)
        return descriptors;
    const uint16_t format = word(data + 2);
    if (format != 1 && format != 2)
        return descriptors;
    const size_t recordSize = format == 1 ? Format1RecordSize : Format2RecordSize;

    // Example: 50 bytes in format 2 give records at offsets 4, 19 and 34, and the last byte is
    // ignored.
    for (size_t offset = DescriptorHeaderSize; offset + recordSize <= bytes.size(); offset += recordSize) {
        const uint8_t *record = data + offset;
        DatapointProperties descriptor;
        // Byte 0 of a record is never read, in either format.
        descriptor.maxLength = record[1];
        descriptor.objectIndex = word(record + 2);
        descriptor.minimum = longWord(record + 4);
        descriptor.maximum = longWord(record + 8);
        descriptor.subIndex = record[12];
        descriptor.readAccessLevel = level;
        // Format 1 keeps the step at byte 14 and has no write level. Format 2 puts the step and
        // the write level at bytes 13 and 14.
        if (format == 1) {
            descriptor.increment = record[14];
            descriptor.writeAccessLevel = level;
        } else {
            descriptor.increment = record[13];
            descriptor.writeAccessLevel = record[14];
        }
        descriptors.push_back(descriptor);
    }
    return descriptors;
}

std::vector<DatapointProperties> parseDatapointDescriptors(const QByteArray &bytes, uint8_t level)
{
    return parseDatapointDescriptors(toVector(bytes), level);
}

std::vector<OutputTestDescriptor> parseOutputTestDescriptors(const std::vector<uint8_t> &bytes)
{
    std::vector<OutputTestDescriptor> descriptors;
    // The four header bytes are skipped without being read, and so is byte 3 of each record. Input
    // shorter than 12 bytes gives an empty list.
    for (size_t offset = OutputTestHeaderSize; offset + OutputTestRecordSize <= bytes.size();
         offset += OutputTestRecordSize) {
        const uint8_t *record = bytes.data() + offset;
        OutputTestDescriptor descriptor;
        descriptor.category = record[0];
        descriptor.valueListIndex = record[1];
        descriptor.nameIndex = record[2];
        // The index is read as signed, so 0x8000 and above become negative.
        descriptor.objectIndex = int16_t(word(record + 4));
        descriptor.subIndex = record[6];
        descriptor.actuatorId = record[7];
        descriptors.push_back(descriptor);
    }
    return descriptors;
}

std::vector<OutputTestDescriptor> parseOutputTestDescriptors(const QByteArray &bytes)
{
    return parseOutputTestDescriptors(toVector(bytes));
}
