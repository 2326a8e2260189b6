#pragma once

#include "datapoints/ifunctionunit.h"
#include "dictionary/datapointproperties.h"

#include <QSet>

#include <map>
#include <memory>
#include <utility>

class BusQueryHandler;
class INode;
class MetaDataPoint;

// A function unit for tests. It hands out the datapoints the object
// dictionary lists, of the kind the dictionary gives them, made on first use
// on the given node and bus (e.g. a BusQueryHandler over a FakeBusQuery) and
// kept for the unit's life; a negative sub-index stands for ownSubIndex.
class FakeFunctionUnit : public IFunctionUnit
{
public:
    explicit FakeFunctionUnit(INode *node = nullptr, BusQueryHandler *busQuery = nullptr,
                              const QString &name = QString());
    ~FakeFunctionUnit() override;

    int getSubIndex() override { return ownSubIndex; }
    QString getName() override { return name; }
    uint32_t getFunctionGroupType() override { return functionGroupType; }
    INode *getNode() override { return m_node; }
    // Null for an object index in missingIndexes and for an address the
    // dictionary has no datapoint kind for.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override;

    // The device's properties record for a datapoint made later.
    void setProperties(int objectIndex, int subIndex, const DatapointProperties &properties);

    QString name;
    uint32_t functionGroupType = 0;
    QSet<int> missingIndexes;
    int ownSubIndex = 0;

private:
    INode *m_node;
    BusQueryHandler *m_busQuery;
    std::map<std::pair<int, int>, DatapointProperties> m_properties;
    std::map<std::pair<int, int>, std::unique_ptr<MetaDataPoint>> m_dataPoints;
};
