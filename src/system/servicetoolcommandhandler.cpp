/*
 * Frames service-tool commands for one node and passes them to the process-wide CommandHelper
 * channel. Both asynchronous sends and the synchronous one build the same request through
 * buildRequest.
 */
#include "system/servicetoolcommandhandler.h"

namespace {

constexpr uint8_t ServiceToolAddress = 0x7F;
constexpr int RequestType = 5;
constexpr size_t CommandHeaderSize = 6;

} // namespace

ServiceToolCommandHandler::ServiceToolCommandHandler(uint8_t nodeId)
    : m_nodeId(nodeId)
{}

CommandMessage ServiceToolCommandHandler::buildRequest(uint8_t command, uint8_t subCommand,
                                                       std::vector<uint8_t> payload) const
{
    CommandMessage message;
    // Only the low byte of the node id becomes the address.
    message.address = uint8_t(m_nodeId & 0xFF);
    message.serviceToolAddress = ServiceToolAddress;
    message.type = RequestType;
    // The length byte counts the 6 header bytes and the payload, so a 3-byte payload gives 9. The
    // cast keeps only the low byte, so payloads must stay within 249 bytes.
    message.length = uint8_t(CommandHeaderSize + payload.size());
    message.command = command;
    message.subCommand = subCommand;
    message.payload = std::move(payload);
    return message;
}

bool ServiceToolCommandHandler::sendCommand(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload,
                                            ReplyCallback callback)
{
    return CommandHelper::instance().sendCommand(buildRequest(command, subCommand, std::move(payload)),
                                                 std::move(callback));
}

bool ServiceToolCommandHandler::sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback callback)
{
    // The call goes through the interface reference, so the empty payload takes the virtual
    // four-argument overload.
    IServiceToolCommandHandler &self = *this;
    return self.sendCommand(command, subCommand, std::vector<uint8_t>(), std::move(callback));
}

CommandResponse ServiceToolCommandHandler::sendCommandSync(uint8_t command, uint8_t subCommand,
                                                           std::vector<uint8_t> payload)
{
    // Uses the channel's overload without a callback, which returns the reply.
    return CommandHelper::instance().sendCommand(buildRequest(command, subCommand, std::move(payload)));
}
