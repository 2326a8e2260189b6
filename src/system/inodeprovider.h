#pragma once

#include <QList>

#include <cstdint>

class INode;

// Finds the installation's bus nodes. Every node ever registered stays
// registered; a node that left the bus is only inactive.
class INodeProvider
{
public:
    virtual ~INodeProvider() = default;

    // This unit's own node on line 0; null while its id is not known.
    virtual INode *getOwnNode() = 0;
    // The first registered node 1 of the line, active or not.
    virtual INode *getMasterNode(uint8_t lineId) = 0;
    // The first registered node with these ids, active or not.
    virtual INode *getNode(uint8_t nodeId, uint8_t lineId) = 0;
    // In registration order.
    virtual QList<INode *> getActiveNodes() = 0;
    virtual QList<INode *> getInactiveNodes() = 0;
    // Initialises the node and registers it; null is ignored.
    virtual void addNode(INode *node) = 0;
    // Always true.
    virtual bool deactivateNode(INode *node) = 0;
    virtual bool activateNode(INode *node) = 0;
};
