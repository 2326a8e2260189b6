/*
 * Asks a device, in one synchronous service-tool command, for the properties of a list of
 * datapoints, and pairs each reply record with the requested id at the same position.
 * getDatapointProperties builds the request, checks the reply code and the record count, then
 * unpacks each record. parseReply reads the records out of the reply bytes.
 */
#include "system/servicetoolinterfacepropertieshandler.h"

#include "datapoints/iservicetoolcommandhandler.h"
#include "foundation/logger.h"

namespace {

constexpr uint8_t PropertiesCommand = 0x2D;
constexpr uint8_t PropertiesSubCommand = 9;
constexpr uint8_t RequestFormat = 2;
constexpr int Acknowledged = 6;

// The command's length byte covers its 6 header bytes, the count and format
// bytes and 3 bytes per datapoint.
constexpr size_t MaxDatapointsPerCommand = (255 - 6 - 2) / 3;

constexpr size_t ReplyHeaderSize = 2;
constexpr size_t Format1RecordSize = 14;
constexpr size_t RecordSize = 15;
// Format 1 carries no access byte: both levels read as 15, not supported.
constexpr uint8_t NoAccess = 0xFF;

struct Record
{
    int32_t minimum;
    int32_t maximum;
    uint8_t lengthAndIncrement;
    uint8_t access;
};

int32_t longWord(const uint8_t *p)
{
    // The bytes are little-endian: 01 00 00 80 give 0x80000001, a negative value.
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

std::vector<Record> parseReply(const std::vector<uint8_t> &payload)
{
    std::vector<Record> records;
    // A reply without its 2 header bytes, or one whose first byte is 0, gives no records.
    if (payload.size() < ReplyHeaderSize || payload[0] == 0)
        return records;
    // Only format 1 lacks the access byte; any other format is read as 2.
    const bool format1 = payload[1] == 1;
    // Example: a format 2 reply of 32 bytes holds two 15-byte records; one of 31 bytes holds one,
    // and its last 14 bytes are ignored.
    const size_t size = format1 ? Format1RecordSize : RecordSize;
    // The bytes, not the count, bound the records.
    for (size_t offset = ReplyHeaderSize; offset + size <= payload.size(); offset += size) {
        const uint8_t *record = payload.data() + offset;
        // Bytes 1 to 4 hold the minimum, 5 to 8 the maximum, byte 13 the length and increment, and
        // byte 14 the access levels; byte 0 and bytes 9 to 12 are not read.
        records.push_back(Record {longWord(record + 1), longWord(record + 5), record[13],
                                  format1 ? NoAccess : record[14]});
    }
    return records;
}

} // namespace

ServicetoolInterfacePropertiesHandler::ServicetoolInterfacePropertiesHandler(
    IServiceToolCommandHandler *commandHandler)
    : m_commandHandler(commandHandler)
{}

std::vector<DatapointProperties>
ServicetoolInterfacePropertiesHandler::getDatapointProperties(const std::vector<DatapointId> &ids)
{
    std::vector<DatapointProperties> properties;
    if (!m_commandHandler)
        return properties;
    // The limit is (255 - 8) / 3 = 82: 82 datapoints give a 248-byte payload and a length of 254.
    // Over the limit nothing is sent at all.
    if (ids.size() > MaxDatapointsPerCommand) {
        LOGF(LogLevel::Error, "Too many datapoints for one properties request: %d, at most %d", int(ids.size()),
             int(MaxDatapointsPerCommand));
        return properties;
    }

    std::vector<uint8_t> payload;
    payload.reserve(2 + 3 * ids.size());
    payload.push_back(uint8_t(ids.size()));
    payload.push_back(RequestFormat);
    for (const DatapointId &id : ids) {
        // Each id goes as three bytes: the object index low byte, its high byte, then the
        // sub-index.
        payload.push_back(uint8_t(id.objectIndex & 0xFF));
        payload.push_back(uint8_t(id.objectIndex >> 8));
        payload.push_back(id.subIndex);
    }

    const CommandResponse reply =
        m_commandHandler->sendCommandSync(PropertiesCommand, PropertiesSubCommand, std::move(payload));
    if (reply.code != Acknowledged) {
        LOGF(LogLevel::Warning, "Datapoint Properties command was unsuccessfull, returned status %d", reply.code);
        return properties;
    }
    const std::vector<Record> records = parseReply(reply.payload);
    // Records are matched to ids by position only, so any count mismatch rejects the whole reply.
    if (records.size() != ids.size()) {
        LOGF(LogLevel::Error, "Returned number of datapoint properties does not match requested number");
        return properties;
    }

    properties.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const Record &record = records[i];
        DatapointProperties item;
        item.maxLength = record.lengthAndIncrement;
        item.objectIndex = ids[i].objectIndex;
        item.minimum = record.minimum;
        item.maximum = record.maximum;
        item.subIndex = ids[i].subIndex;
        item.increment = record.lengthAndIncrement;
        // The high nibble is the read level and the low nibble the write level: 0x35 gives read 3
        // and write 5, and format 1 gives 15 for both.
        item.readAccessLevel = uint8_t(record.access >> 4);
        item.writeAccessLevel = uint8_t(record.access & 0x0F);
        properties.push_back(item);
    }
    return properties;
}
