/*
 * Sends a service-tool command to a node and waits for its answer. The command bytes are written
 * to object 0x4000 subindex 1, the status is polled at subindex 2, and the reply is read from
 * subindex 3 and parsed. A command lock is held from beginCommand until a poll ends the command:
 * reply read, idle after the grace time, or status read failure. sendAndWait loops until it can
 * take the lock again, or until 10 s have passed since beginCommand. The outcome is the last
 * reply's code (ACK, NAK or 0), and a call-back can be given.
 */
#include "bus/commandhelper.h"

#include "bus/busqueryhandler.h"
#include "foundation/logger.h"

#include <chrono>

namespace {

constexpr uint16_t kCommandObject = 0x4000;
constexpr uint8_t kCommandSubIndex = 1;
constexpr uint8_t kStatusSubIndex = 2;
constexpr uint8_t kReplySubIndex = 3;

constexpr int kTypeCommand = 5;
constexpr int kTypeAck = 6;
constexpr int kTypeNak = 21;

constexpr size_t kHeaderSize = 6;
constexpr size_t kTrailerSize = 4;
// A command's length travels in one byte.
constexpr size_t kMaxCommandSize = 255;

constexpr qint64 kCommandTimeLimitMs = 10000;
// An appliance may still show status 0 right after the command was written.
constexpr qint64 kIdleStatusGraceMs = 200;

enum CommandStatus : uint8_t {
    StatusIdle = 0,
    StatusBusy = 1,
    StatusReplyReady = 2,
    StatusNoValidReply = 3,
};

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

bool CommandHelper::parseReply(const std::vector<uint8_t> &bytes, CommandMessage &reply)
{
    if (bytes.size() < kHeaderSize)
        return false;
    CommandMessage parsed;
    parsed.address = bytes[0];
    parsed.serviceToolAddress = bytes[1];
    // Every type other than command or ACK is treated as a NAK. For example, a type byte of 9
    // gives 21.
    parsed.type = (bytes[2] == kTypeCommand || bytes[2] == kTypeAck) ? bytes[2] : kTypeNak;
    // The length byte is kept as received and is not checked against the byte count. The reply
    // puts the address before the service-tool address, the reverse of the order sendAndWait
    // writes.
    parsed.length = bytes[3];
    parsed.command = bytes[4];
    parsed.subCommand = bytes[5];
    size_t payloadEnd = bytes.size();
    if (parsed.type == kTypeNak) {
        // Only a long negative acknowledgement carries the error trailer, and
        // only when the bytes really hold it behind the header.
        if (parsed.length > 9 && bytes.size() >= kHeaderSize + kTrailerSize) {
            // Example: a 12-byte NAK with length 12 gives payload bytes 6 to 7, errorCategory from
            // byte 8 and errorSubCategory from byte 9. The last two trailer bytes are dropped.
            payloadEnd = bytes.size() - kTrailerSize;
            parsed.errorCategory = bytes[payloadEnd];
            parsed.errorSubCategory = bytes[payloadEnd + 1];
        } else {
            parsed.errorCategory = 3;
            parsed.errorSubCategory = 3;
        }
    }
    parsed.payload.assign(bytes.begin() + kHeaderSize, bytes.begin() + payloadEnd);
    // When parsing fails, reply is left untouched.
    reply = parsed;
    return true;
}

CommandHelper &CommandHelper::instance()
{
    // Built on first use with the constructor's default arguments. Calls send nothing until
    // setBusQueryHandler provides a handler.
    static CommandHelper helper;
    return helper;
}

CommandHelper::CommandHelper(BusQueryHandler *busQueryHandler, QObject *parent)
    : QObject(parent)
    , m_busQueryHandler(busQueryHandler)
    , m_clock(steadyMilliseconds)
{
}

void CommandHelper::setBusQueryHandler(BusQueryHandler *busQueryHandler)
{
    m_busQueryHandler = busQueryHandler;
}

CommandHelper::~CommandHelper()
{
    unlockCommand();
}

void CommandHelper::setClock(Clock clock)
{
    // A null clock restores the steady clock.
    m_clock = clock ? std::move(clock) : Clock(steadyMilliseconds);
}

CommandResponse CommandHelper::sendCommand(const CommandMessage &message)
{
    beginCommand(message);
    sendAndWait(message);
    // The code stays 0 when no ACK or NAK was read: after a send failure, a timeout, a missing
    // handler, or a reply of type command. The error fields are filled only for a NAK.
    CommandResponse response {m_replyCode, m_lastReply.payload};
    if (m_replyCode == kTypeNak) {
        response.errorCategory = m_lastReply.errorCategory;
        response.errorSubCategory = m_lastReply.errorSubCategory;
    }
    return response;
}

bool CommandHelper::sendCommand(const CommandMessage &message, Callback callback)
{
    beginCommand(message);
    m_callback = std::move(callback);
    // The call-back runs from readReply inside this call, before it returns, and only when status
    // 2 was seen.
    sendAndWait(message);
    return m_replyCode == kTypeAck;
}

uint16_t CommandHelper::getErrorCode() const
{
    // The category is the low byte and the subcategory the high byte; a short NAK (3, 3) gives
    // 0x0303. The values come from the last parsed reply and stay until another reply replaces
    // them.
    return uint16_t(m_lastReply.errorCategory | (m_lastReply.errorSubCategory << 8));
}

void CommandHelper::releaseCommand()
{
    unlockCommand();
}

void CommandHelper::commandInProgressTimeout()
{
    LOGF(LogLevel::Error, "The current Command has timed-out.");
    unlockCommand();
}

void CommandHelper::beginCommand(const CommandMessage &message)
{
    // Cleared so that a previous command's call-back is not run for this one.
    m_callback = nullptr;
    m_line = getLine(message.address);
    m_node = getNode(message.address);
    // Free unless a command is given from within a call-back: then polling
    // lets the running command end first.
    while (!tryLockCommand())
        checkStatus(false);
    // The 10 s limit counts from here, so the wait for the lock and the write are included.
    m_commandStart = m_clock();
}

void CommandHelper::sendAndWait(CommandMessage message)
{
    m_replyCode = 0;
    if (!m_busQueryHandler) {
        unlockCommand();
        return;
    }

    const size_t size = kHeaderSize + message.payload.size();
    message.address = uint8_t((m_line << 7) | 1);
    // A payload of 249 bytes gives 255 and is sent; 250 bytes give 256, which the check below
    // refuses.
    message.length = uint8_t(size);
    std::vector<uint8_t> bytes;
    bytes.reserve(size);
    for (uint8_t byte : {message.serviceToolAddress, message.address, uint8_t(message.type & 0xFF), message.length,
                         message.command, message.subCommand})
        bytes.push_back(byte);
    bytes.insert(bytes.end(), message.payload.begin(), message.payload.end());

    // A command longer than its length byte can describe is never sent wrapped.
    if (size > kMaxCommandSize
        || !m_busQueryHandler->setVal(m_line, m_node, kCommandObject, kCommandSubIndex, bytes)) {
        unlockCommand();
        LOGF(LogLevel::Error, "Failed to send command to node: %d, line %d, index 0x%x, subIndex 0x%x, payload length: %d",
             m_node, m_line, kCommandObject, kCommandSubIndex, int(size));
        return;
    }

    // This start time is used by the idle grace check in checkStatus.
    m_writeStart = m_clock();
    // A poll that ends the command releases the lock, so the next try takes it.
    for (;;) {
        if (tryLockCommand())
            break;
        if (elapsedSince(m_commandStart) >= kCommandTimeLimitMs)
            break;
        checkStatus(true);
    }
    // After a timeout the lock is still held, so this releases it. After a normal end it releases
    // the lock that was just taken again.
    unlockCommand();
}

void CommandHelper::checkStatus(bool errorOnDefaultCase)
{
    if (!m_busQueryHandler)
        return;
    uint8_t status = 0;
    if (!m_busQueryHandler->getVal(m_line, m_node, kCommandObject, kStatusSubIndex, status)) {
        LOGF(LogLevel::Warning, "Failed to receive command status: lineId %d, nodeId %d, index 0x%x, subIndex 0x%x",
             m_line, m_node, kCommandObject, kStatusSubIndex);
        // Releasing here ends the wait with reply code 0.
        unlockCommand();
        return;
    }
    switch (status) {
    case StatusIdle:
        // Idle ends the command only once per write and only after more than 200 ms, so an
        // appliance that has not yet picked up the command is not cut off.
        if (m_writeStart >= 0 && elapsedSince(m_writeStart) > kIdleStatusGraceMs) {
            m_writeStart = -1;
            if (errorOnDefaultCase)
                LOGF(LogLevel::Error, "No command in progress, unlocking locked command state");
            unlockCommand();
        }
        break;
    case StatusBusy:
        break;
    case StatusReplyReady:
        readReply();
        unlockCommand();
        break;
    case StatusNoValidReply:
        LOGF(LogLevel::Error, "No valid response could be read from device");
        // The lock stays held, so this status keeps the command waiting until the time limit.
        break;
    default:
        LOGF(LogLevel::Error, "Unknown command status parameter: %d", status);
        break;
    }
}

void CommandHelper::readReply()
{
    if (!m_busQueryHandler)
        return;
    std::vector<uint8_t> bytes;
    CommandMessage reply;
    // On failure m_replyCode keeps its value, which in sendAndWait is 0, and the call-back below
    // still runs with it.
    if (!m_busQueryHandler->getVal(m_line, m_node, kCommandObject, kReplySubIndex, &bytes)
        || !parseReply(bytes, reply)) {
        LOGF(LogLevel::Error, "Failed to receive command reply: lineId %d, nodeId %d, index 0x%x, subIndex 0x%x",
             m_line, m_node, kCommandObject, kReplySubIndex);
    } else {
        m_lastReply = reply;
        LOGF(LogLevel::Warning, "Reply was read, reply type: %d", reply.type);
        if (reply.type == kTypeAck) {
            m_replyCode = kTypeAck;
        } else if (reply.type == kTypeNak) {
            m_replyCode = kTypeNak;
            LOGF(LogLevel::Error,
                 "Negative Acknowledgement received: lineId %d, nodeId %d, index 0x%x, subIndex 0x%x, "
                 "errorCategory %d, errorSubCategory %d",
                 m_line, m_node, kCommandObject, kReplySubIndex, reply.errorCategory, reply.errorSubCategory);
        }
    }
    // m_callback is cleared in beginCommand, so only a poll from sendAndWait reaches a call-back.
    if (m_callback) {
        // A copy: the call-back may replace the registered one.
        const Callback callback = m_callback;
        callback(m_replyCode);
    }
}

bool CommandHelper::tryLockCommand()
{
    if (!m_commandLock.tryLock(1))
        return false;
    // The flag is set only when the lock was actually taken, so unlockCommand releases only a lock
    // that this helper holds.
    m_commandLocked = true;
    return true;
}

// Releasing a lock that is not held is a no-op rather than undefined.
void CommandHelper::unlockCommand()
{
    if (!m_commandLocked)
        return;
    m_commandLocked = false;
    m_commandLock.unlock();
}
