/*
 * Asks the bus for the properties of up to 127 datapoints of one node, in one blocking read of
 * object 0x5729 sub-index 2 sent to any node. It turns the reply's fixed-size entries into
 * DatapointProperties. buildRequest packs the ids, and parseReply checks the function, node id,
 * count and length. Any failure gives an empty list.
 */
#include "system/systemdiscoverypropertieshandler.h"

#include "bus/canip2function.h"
#include "bus/canipmessagehandler.h"
#include "dictionary/datapointdata.h"
#include "foundation/logger.h"

#include <QDataStream>

namespace {

constexpr uint8_t RequestQosLevel = 20;
constexpr uint8_t AnyNode = 255;
constexpr uint16_t PropertiesObject = 0x5729;
constexpr uint8_t PropertiesSubIndex = 2;
// The count travels as a signed byte.
constexpr size_t MaxDatapointsPerDiscovery = 127;

// Count and node id, in the request and in the reply.
constexpr int DiscoveryHeaderSize = 2;
constexpr int EntrySize = 18;

// The limits travel as unsigned 32-bit numbers and come back as doubles; a
// negative limit is their bit pattern, so the way back goes through uint32_t
// (a double from 2^31 up does not fit int32_t).
int32_t rawLimit(double value)
{
    return int32_t(uint32_t(value));
}

} // namespace

SystemdiscoveryPropertiesHandler::SystemdiscoveryPropertiesHandler(uint8_t nodeId)
    : QObject(nullptr)
    , m_nodeId(nodeId)
{}

CANIPMessage SystemdiscoveryPropertiesHandler::buildRequest(const std::vector<DatapointId> &ids) const
{
    // Little-endian, unlike the message around it.
    QByteArray payload;
    payload.reserve(DiscoveryHeaderSize + 3 * int(ids.size()));
    payload.append(char(int8_t(ids.size())));
    payload.append(char(m_nodeId & 0xFF));
    for (const DatapointId &id : ids) {
        // Each id takes three bytes: the object index low byte, then its high byte, then the
        // sub-index, so 0x3018/0 becomes 18 30 00.
        payload.append(char(id.objectIndex & 0xFF));
        payload.append(char(id.objectIndex >> 8));
        payload.append(char(id.subIndex));
    }

    CANIPMessage message;
    message.setFunctionId(CANIP_FUNCTION_READ_WITH_ARGUMENTS)
        .setQosLevel(RequestQosLevel)
        .setNodeIdx(AnyNode)
        .setObjectIdx(PropertiesObject)
        .setSubIdx(PropertiesSubIndex)
        .setPayload(payload);
    return message;
}

std::vector<DatapointProperties> SystemdiscoveryPropertiesHandler::parseReply(const QByteArray &reply) const
{
    std::vector<DatapointProperties> properties;
    QDataStream stream(reply);
    // The message frame is read big-endian; its payload bytes are used as they arrive.
    stream.setByteOrder(QDataStream::BigEndian);
    CANIPMessage message;
    stream >> message;
    if (message.getFunctionId() != CANIP_FUNCTION_READ_RESP)
        return properties;

    const QByteArray &payload = message.getPayload();
    // A reply whose echoed node id is not this handler's node is dropped, because the request was
    // sent to any node.
    if (payload.size() < DiscoveryHeaderSize || uint8_t(payload.at(1)) != uint8_t(m_nodeId & 0xFF))
        return properties;
    const int count = int8_t(payload.at(0));
    // For example, count 3 needs exactly 3 × 18 + 2 = 56 payload bytes; a zero or negative count,
    // or any other size, gives nothing.
    if (count == 0 || payload.size() != count * EntrySize + DiscoveryHeaderSize)
        return properties;

    properties.reserve(size_t(count));
    for (int offset = DiscoveryHeaderSize; offset < payload.size(); offset += EntrySize) {
        const DataPointData data = DataPointData::fromByteArray(payload.mid(offset, EntrySize));
        DatapointProperties item;
        item.maxLength = data.getLength();
        item.objectIndex = data.getObjectId();
        // For example, a limit of -1 arrives as 4294967295.0, which rawLimit turns back into -1
        // through uint32_t.
        item.minimum = rawLimit(data.getMin());
        item.maximum = rawLimit(data.getMax());
        item.subIndex = data.getSubIndex();
        // Only the low byte of the increment is kept.
        item.increment = uint8_t(uint32_t(data.getIncrement()));
        item.readAccessLevel = data.getReadAccessLevel();
        item.writeAccessLevel = data.getWriteAccessLevel();
        properties.push_back(item);
    }
    return properties;
}

std::vector<DatapointProperties>
SystemdiscoveryPropertiesHandler::getDatapointProperties(const std::vector<DatapointId> &ids)
{
    // More than 127 ids would not fit the signed count byte, so no request is sent.
    if (ids.size() > MaxDatapointsPerDiscovery) {
        LOGF(LogLevel::Error, "Too many datapoints for one properties request: %d, at most %d", int(ids.size()),
             int(MaxDatapointsPerDiscovery));
        return {};
    }
    // The reply bytes go straight to parseReply, and an unusable reply gives an empty list.
    return parseReply(CANIPMessageHandler::instance()->processMessageBlocking(buildRequest(ids)));
}
