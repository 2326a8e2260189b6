#pragma once

#include "bus/commandhelper.h"

#include <cstdint>
#include <functional>
#include <vector>

// Sends service-tool commands to one node. Only the reply status 6 counts as
// success.
class IServiceToolCommandHandler
{
public:
    // Receives the reply status; may be empty.
    using ReplyCallback = std::function<void(int replyStatus)>;

    // Command codes.
    static constexpr uint8_t LoadTestCommand = 0x31;

    virtual ~IServiceToolCommandHandler() = default;

    // True when the reply status is 6; the call-back hears of the reply.
    virtual bool sendCommand(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload,
                             ReplyCallback callback) = 0;
    virtual bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback callback) = 0;
    // Waits for the reply and answers it.
    virtual CommandResponse sendCommandSync(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload) = 0;
};
