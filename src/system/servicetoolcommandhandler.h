#pragma once

#include "datapoints/iservicetoolcommandhandler.h"

// A node's front of the process-wide service-tool command channel: it frames
// each command for its node and hands it to the channel.
class ServiceToolCommandHandler : public IServiceToolCommandHandler
{
public:
    explicit ServiceToolCommandHandler(uint8_t nodeId);

    bool sendCommand(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload,
                     ReplyCallback callback) override;
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback callback) override;
    CommandResponse sendCommandSync(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload) override;

    // The request as the channel gets it: for this node, from the service
    // tool (0x7F), type 5, length 6 + payload size.
    CommandMessage buildRequest(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload) const;

private:
    uint32_t m_nodeId;
};
