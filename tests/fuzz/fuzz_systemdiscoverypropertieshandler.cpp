// The system discovery's reply to a properties request, as the bytes of a
// CANIP message. It is taken only as a read reply for the handler's node with
// exactly its entries' bytes; then every 18-byte entry gives one record whose
// fields are the entry's, limits with their 32-bit pattern kept.

#include "bus/canip2function.h"
#include "bus/canipmessage.h"
#include "bus/canipmessagehandler.h"
#include "bus/icanipclient.h"
#include "fuzzcheck.h"
#include "system/systemdiscoverypropertieshandler.h"

#include <QDataStream>

namespace {

constexpr uint8_t NodeId = 0x25;

// Each blocking call answers with the stored reply; the other sends are ignored.
class ReplayingClient : public ICANIPClient
{
public:
    QByteArray reply;

    void sendMessage(const CANIPMessage &) override {}
    void sendMessage(const CANIPMessage &, QObject *, const char *) override {}
    void processEvent(const QString &, const QByteArray &, QObject *, const char *) override {}
    void broadcastEvent(const QString &, const QByteArray &, QObject *, const char *) override {}
    void sendMessageBlocking(const CANIPMessage &, QByteArray &answer) override { answer = reply; }
    void processMessageBlocking(const CANIPMessage &, QByteArray &answer) override { answer = reply; }
    void processCANIP(const QByteArray &, int, const QByteArray &, QObject *, const char *) override {}
};

ReplayingClient *client()
{
    // The static initializer runs only on the first call, so later inputs reuse this one
    // registered client.
    static ReplayingClient *replaying = [] {
        auto *made = new ReplayingClient;
        CANIPMessageHandler::instance()->setClient(made);
        return made;
    }();
    return replaying;
}

uint32_t longWord(const QByteArray &b, int at)
{
    // Little-endian: bytes 01 00 00 00 give 1, and 00 00 00 80 give 0x80000000.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Inputs over 1 MiB are cut to their first 1<<20 bytes.
    client()->reply = QByteArray(reinterpret_cast<const char *>(data), int(std::min<size_t>(size, 1 << 20)));
    SystemdiscoveryPropertiesHandler handler(NodeId);
    const std::vector<DatapointProperties> records = handler.getDatapointProperties({DatapointId {0x3401, 1}});
    FUZZ_CHECK(records.size() == handler.parseReply(client()->reply).size());
    if (records.empty())
        return 0;

    QDataStream stream(client()->reply);
    // The message header is read big-endian, while the entry fields below are little-endian.
    stream.setByteOrder(QDataStream::BigEndian);
    CANIPMessage message;
    stream >> message;
    const QByteArray &payload = message.getPayload();
    FUZZ_CHECK(message.getFunctionId() == CANIP_FUNCTION_READ_RESP);
    FUZZ_CHECK(payload.size() >= 2 && uint8_t(payload[1]) == NodeId);
    // The count is signed, so a first byte of 0x80 or more gives a negative count. A count of 2
    // needs a payload of exactly 38 bytes.
    const int count = int8_t(payload[0]);
    FUZZ_CHECK(count > 0 && records.size() == size_t(count) && payload.size() == 2 + 18 * count);
    for (int i = 0; i < count; ++i) {
        const int at = 2 + 18 * i;
        const DatapointProperties &r = records[size_t(i)];
        FUZZ_CHECK(r.objectIndex == (uint8_t(payload[at]) | uint8_t(payload[at + 1]) << 8));
        FUZZ_CHECK(r.subIndex == uint8_t(payload[at + 2]));
        FUZZ_CHECK(uint32_t(r.minimum) == longWord(payload, at + 3));
        FUZZ_CHECK(uint32_t(r.maximum) == longWord(payload, at + 7));
        // Byte 15 is expected in both fields.
        FUZZ_CHECK(r.maxLength == uint8_t(payload[at + 15]) && r.increment == uint8_t(payload[at + 15]));
        FUZZ_CHECK(r.readAccessLevel == uint8_t(payload[at + 16]));
        FUZZ_CHECK(r.writeAccessLevel == uint8_t(payload[at + 17]));
    }
    return 0;
}
