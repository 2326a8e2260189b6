#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class BusQueryHandler;

// One service-tool message: a command given to an appliance, or its reply.
struct CommandMessage
{
    uint8_t address = 0;            // bit 7 the line, bits 0 to 6 the node
    uint8_t serviceToolAddress = 0; // 0x7F in a command
    int type = 0;                   // 5 command, 6 acknowledgement, 21 negative acknowledgement
    uint8_t length = 0;             // 6 plus the payload length
    uint8_t command = 0;
    uint8_t subCommand = 0;
    std::vector<uint8_t> payload;
    uint8_t errorCategory = 0;      // from a negative acknowledgement
    uint8_t errorSubCategory = 0;
};

// Result of a command: 6 acknowledged, 21 refused, 0 no reply of either kind;
// the payload of the last reply read, and for a refusal the device's error
// codes.
struct CommandResponse
{
    int code = 0;
    std::vector<uint8_t> payload;
    uint8_t errorCategory = 0;
    uint8_t errorSubCategory = 0;
};

// Carries service-tool commands to an appliance over its object 0x4000: the
// command is written to sub-index 1, the status at sub-index 2 is polled until
// the reply at sub-index 3 is ready. One command at a time; a command blocks
// the calling thread until it has ended (at most 10 s).
class CommandHelper : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(int replyCode)>;
    // Monotonic time in milliseconds.
    using Clock = std::function<qint64()>;

    // The process-wide channel; the system model hands it the bus query handler
    // that every node shares when it creates that handler.
    static CommandHelper &instance();

    explicit CommandHelper(BusQueryHandler *busQueryHandler = nullptr, QObject *parent = nullptr);
    ~CommandHelper() override;

    void setBusQueryHandler(BusQueryHandler *busQueryHandler);

    CommandResponse sendCommand(const CommandMessage &message);
    // Returns whether the command was acknowledged. The call-back gets the
    // reply code once, from within this call, when the appliance has replied.
    bool sendCommand(const CommandMessage &message, Callback callback);

    static uint8_t getLine(uint8_t address) { return uint8_t(address >> 7); }
    static uint8_t getNode(uint8_t address) { return uint8_t(address & 0x7F); }
    static uint8_t makeAddress(uint8_t line, uint8_t node) { return uint8_t((line << 7) | (node & 0x7F)); }

    // Error fields of the last reply: category in the low byte, sub-category
    // in the high byte.
    uint16_t getErrorCode() const;
    void releaseCommand();

    // Replaces the clock that times the command (tests drive it by hand).
    void setClock(Clock clock);

    // A reply as the appliance leaves it at sub-index 3; false when the bytes
    // cannot hold a reply's header.
    static bool parseReply(const std::vector<uint8_t> &bytes, CommandMessage &reply);

public slots:
    void checkStatus(bool errorOnDefaultCase = true);
    void commandInProgressTimeout();

private:
    void beginCommand(const CommandMessage &message);
    void sendAndWait(CommandMessage message);
    void readReply();
    bool tryLockCommand();
    void unlockCommand();
    qint64 elapsedSince(qint64 start) const { return m_clock() - start; }

    Callback m_callback;
    uint8_t m_line = 0;
    uint8_t m_node = 0;
    // Cleared when the mapper deletes its handler.
    QPointer<BusQueryHandler> m_busQueryHandler;
    // Held while a command is in progress; taken and released on one thread.
    QMutex m_commandLock;
    bool m_commandLocked = false;
    Clock m_clock;
    qint64 m_commandStart = -1;
    qint64 m_writeStart = -1; // -1: not running
    int m_replyCode = 0;
    CommandMessage m_lastReply;
};
