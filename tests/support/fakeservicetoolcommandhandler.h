#pragma once

#include "datapoints/iservicetoolcommandhandler.h"

#include <QHash>
#include <QList>

// A command handler that records what it is given and answers from a script.
class FakeServiceToolCommandHandler : public IServiceToolCommandHandler
{
public:
    struct Command
    {
        uint8_t command = 0;
        uint8_t subCommand = 0;
        std::vector<uint8_t> payload;
        bool synchronous = false;
    };

    bool sendCommand(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload,
                     ReplyCallback callback) override
    {
        commands.append(Command {command, subCommand, std::move(payload), false});
        if (callback)
            callback(replyStatus);
        return replyStatus == 6;
    }
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback callback) override
    {
        return sendCommand(command, subCommand, std::vector<uint8_t>(), std::move(callback));
    }
    CommandResponse sendCommandSync(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload) override
    {
        // A properties query for one datapoint (count, format, index low
        // byte first, sub-index) the script answers for that datapoint.
        const auto own = payload.size() == 5 && payload[0] == 1
                             ? propertiesReplies.constFind(propertiesKey(uint16_t(payload[2] | (payload[3] << 8)), payload[4]))
                             : propertiesReplies.constEnd();
        commands.append(Command {command, subCommand, std::move(payload), true});
        if (own != propertiesReplies.constEnd())
            return *own;
        if (syncReplies.isEmpty())
            return CommandResponse();
        return syncReplies.size() > 1 ? syncReplies.takeFirst() : syncReplies.first();
    }

    // A device's reply to a properties query for one datapoint: its limits
    // and access byte (read level high nibble, write level low nibble).
    static CommandResponse propertiesReply(int32_t minimum, int32_t maximum, uint8_t access)
    {
        CommandResponse reply;
        reply.code = 6;
        reply.payload = {1, 2, 0};
        for (int32_t value : {minimum, maximum, 0}) {
            for (int shift = 0; shift < 32; shift += 8)
                reply.payload.push_back(uint8_t(uint32_t(value) >> shift));
        }
        reply.payload.push_back(1);
        reply.payload.push_back(access);
        return reply;
    }

    static uint32_t propertiesKey(uint16_t index, uint8_t subIndex) { return (uint32_t(index) << 8) | subIndex; }

    // What was sent, in order.
    QList<Command> commands;
    // The status the asynchronous forms report to their call-back.
    int replyStatus = 6;
    // Replies of sendCommandSync in turn; the last keeps answering. None: a
    // reply with status 0.
    QList<CommandResponse> syncReplies;
    // The replies to a properties query for one datapoint (propertiesKey),
    // before syncReplies: the limits the device gives that datapoint.
    QHash<uint32_t, CommandResponse> propertiesReplies;
};
