#pragma once

#include "datapoints/ifunctionunit.h"
#include "dictionary/datapointproperties.h"

#include <QSet>

#include <map>
#include <memory>
#include <utility>

class BusQueryHandler;
class INode;
class MetaDataPointEnum;

// A function unit for tests. It hands out the enumeration datapoints the
// object dictionary lists, made on first use on the given node and bus (e.g.
// a BusQueryHandler over a FakeBusQuery) and kept for the unit's life; its own
// sub-index is 0.
class FakeFunctionUnit : public IFunctionUnit
{
public:
    explicit FakeFunctionUnit(INode *node = nullptr, BusQueryHandler *busQuery = nullptr,
                              const QString &name = QString());
    ~FakeFunctionUnit() override;

    int getSubIndex() override { return 0; }
    QString getName() override { return name; }
    uint32_t getFunctionGroupType() override { return functionGroupType; }
    INode *getNode() override { return m_node; }
    // Null for an object index in missingIndexes and for an address whose
    // dictionary entry is not an enumeration.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override;

    // The device's properties record for a datapoint made later.
    void setProperties(int objectIndex, int subIndex, const DatapointProperties &properties);

    QString name;
    uint32_t functionGroupType = 0;
    QSet<int> missingIndexes;

private:
    INode *m_node;
    BusQueryHandler *m_busQuery;
    std::map<std::pair<int, int>, DatapointProperties> m_properties;
    std::map<std::pair<int, int>, std::unique_ptr<MetaDataPointEnum>> m_dataPoints;
};
