#pragma once

#include "datapoints/inode.h"

// A node with fixed identity, for datapoint tests.
class FakeNode : public INode
{
public:
    FakeNode(uint8_t lineId, uint8_t nodeId, const QString &displayName = QString())
        : lineId(lineId)
        , nodeId(nodeId)
        , displayName(displayName)
    {}

    uint8_t getNodeId() const override { return nodeId; }
    uint8_t getLineId() const override { return lineId; }
    QString getDisplayName() override { return displayName; }
    uint8_t getDeviceTypeHigh() const override { return deviceTypeHigh; }
    uint8_t getDeviceTypeLow() const override { return deviceTypeLow; }

    uint8_t lineId;
    uint8_t nodeId;
    QString displayName;
    uint8_t deviceTypeHigh = 0;
    uint8_t deviceTypeLow = 0;
};
