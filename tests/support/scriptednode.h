#pragma once

#include "fakedynamicmenuhandler.h"
#include "fakeservicetoolcommandhandler.h"
#include "system/node.h"

#include <memory>

// The discovery record of a node with this identity, nothing else filled in.
inline SystemDiscoveryNode nodeRecord(uint8_t lineId, uint8_t nodeId, uint16_t deviceType)
{
    SystemDiscoveryNode record;
    record.lineID = lineId;
    record.nodeID = nodeId;
    record.deviceType = deviceType;
    return record;
}

// A node whose services are fakes the test scripts: its command handler
// records commands and answers from a script (the properties handler is the
// node's own, over that handler), its menus come from a FakeDynamicMenuHandler
// unless the node's own handler is asked for. The raw pointers stay valid
// while the node lives.
class ScriptedNode : public Node
{
public:
    ScriptedNode(BusQueryHandler *busQueryHandler, uint8_t lineId, uint8_t nodeId, uint16_t deviceType = 0x1A01)
        : Node(busQueryHandler, nodeRecord(lineId, nodeId, deviceType))
        , commandHandler(new FakeServiceToolCommandHandler)
        , menuHandler(new FakeDynamicMenuHandler)
        , m_commandHandler(commandHandler)
        , m_menuHandler(menuHandler)
    {}

    FakeServiceToolCommandHandler *commandHandler;
    FakeDynamicMenuHandler *menuHandler;
    // The node reads its menus from the device with its own handler.
    bool ownMenuHandler = false;
    // The node gets no command handler (and so no properties handler).
    bool withoutCommandHandler = false;

protected:
    std::unique_ptr<IServiceToolCommandHandler> createServiceToolCommandHandler() override
    {
        if (withoutCommandHandler)
            return nullptr;
        return std::move(m_commandHandler);
    }
    std::unique_ptr<IDynamicMenuHandler> createDynamicMenuHandler() override
    {
        if (ownMenuHandler)
            return Node::createDynamicMenuHandler();
        return std::move(m_menuHandler);
    }

private:
    std::unique_ptr<FakeServiceToolCommandHandler> m_commandHandler;
    std::unique_ptr<FakeDynamicMenuHandler> m_menuHandler;
};
