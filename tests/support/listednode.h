#pragma once

#include "fakenode.h"

#include <QHash>
#include <QStringList>

// A node as the registry sees it, without a device: an active flag, a system
// bus id and the datapoints a test hands it (not owned), keyed by object
// index × 256 + sub-index. Each datapoint question is noted in `asked`, when
// given, as "<node id>:<index in hex>/<sub-index>".
class ListedNode : public FakeNode
{
public:
    ListedNode(uint8_t lineId, uint8_t nodeId, QStringList *asked = nullptr)
        : FakeNode(lineId, nodeId)
        , asked(asked)
    {}

    bool isActive() const override { return active; }
    void deactivate() override { active = false; }
    void activate() override { active = true; }
    int getXelbusNodeId() override { return xelbusId; }
    IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
    {
        if (asked)
            asked->append(QStringLiteral("%1:%2/%3").arg(nodeId).arg(index, 0, 16).arg(subIndex));
        return active ? dataPoints.value(index * 256 + subIndex) : nullptr;
    }

    bool active = true;
    int xelbusId = -1;
    QHash<int, IMetaDataPoint *> dataPoints;
    QStringList *asked;
};
