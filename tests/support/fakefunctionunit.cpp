#include "fakefunctionunit.h"

#include "datapoints/metadatapointenum.h"
#include "dictionary/objectdictionaryhelper.h"

FakeFunctionUnit::FakeFunctionUnit(INode *node, BusQueryHandler *busQuery, const QString &name)
    : name(name)
    , m_node(node)
    , m_busQuery(busQuery)
{}

FakeFunctionUnit::~FakeFunctionUnit() = default;

IMetaDataPoint *FakeFunctionUnit::getMetaDataPoint(uint16_t objectIndex, int subIndex)
{
    if (missingIndexes.contains(objectIndex))
        return nullptr;
    const std::pair<int, int> key(objectIndex, subIndex < 0 ? 0 : subIndex);
    auto found = m_dataPoints.find(key);
    if (found != m_dataPoints.end())
        return found->second.get();

    auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(
        qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(uint32_t(key.first), key.second));
    if (!entry)
        return nullptr;
    const auto properties = m_properties.find(key);
    auto dataPoint = std::make_unique<MetaDataPointEnum>(
        m_node, m_busQuery, entry, properties == m_properties.end() ? nullptr : &properties->second, key.second);
    dataPoint->setFunctionUnit(this);
    return m_dataPoints.emplace(key, std::move(dataPoint)).first->second.get();
}

void FakeFunctionUnit::setProperties(int objectIndex, int subIndex, const DatapointProperties &properties)
{
    m_properties[std::make_pair(objectIndex, subIndex)] = properties;
}
