#pragma once

#include "datapoints/inode.h"
#include "system/inodeprovider.h"

// A node provider over a list of nodes the test hands in (not owned), in
// order; a node counts as active as it says. addNode appends.
class FakeNodeProvider : public INodeProvider
{
public:
    INode *getOwnNode() override { return nullptr; }
    INode *getMasterNode(uint8_t lineId) override { return getNode(1, lineId); }
    INode *getNode(uint8_t nodeId, uint8_t lineId) override
    {
        for (INode *node : nodes) {
            if (node->getNodeId() == nodeId && node->getLineId() == lineId)
                return node;
        }
        return nullptr;
    }
    QList<INode *> getActiveNodes() override { return listed(true); }
    QList<INode *> getInactiveNodes() override { return listed(false); }
    void addNode(INode *node) override
    {
        if (node)
            nodes.append(node);
    }
    bool deactivateNode(INode *node) override
    {
        node->deactivate();
        return true;
    }
    bool activateNode(INode *node) override
    {
        node->activate();
        return true;
    }

    QList<INode *> nodes;

private:
    QList<INode *> listed(bool active) const
    {
        QList<INode *> found;
        for (INode *node : nodes) {
            if (node->isActive() == active)
                found.append(node);
        }
        return found;
    }
};
