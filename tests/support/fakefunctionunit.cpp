/*
 * Creates meta datapoints on first request from the object dictionary, then caches and owns them
 * by (index, sub-index). Properties stored beforehand by setProperties are passed in when a
 * datapoint is created.
 */
#include "fakefunctionunit.h"

#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"

FakeFunctionUnit::FakeFunctionUnit(INode *node, BusQueryHandler *busQuery, const QString &name)
    : name(name)
    , m_node(node)
    , m_busQuery(busQuery)
{}

FakeFunctionUnit::~FakeFunctionUnit() = default;

IMetaDataPoint *FakeFunctionUnit::getMetaDataPoint(uint16_t objectIndex, int subIndex)
{
    // Listed indexes answer null before the cache or the dictionary is consulted.
    if (missingIndexes.contains(objectIndex))
        return nullptr;
    // A negative sub-index stands for ownSubIndex, so (i, -1) and (i, ownSubIndex) share one
    // cached datapoint.
    const std::pair<int, int> key(objectIndex, subIndex < 0 ? ownSubIndex : subIndex);
    auto found = m_dataPoints.find(key);
    if (found != m_dataPoints.end())
        return found->second.get();

    const auto *entry = qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(uint32_t(key.first), key.second);
    // Nothing is cached on a miss, so the dictionary is asked again on the next request.
    if (!entry)
        return nullptr;
    const auto properties = m_properties.find(key);
    // Properties only reach datapoints created after setProperties; a cached datapoint keeps what
    // it was made with.
    std::unique_ptr<MetaDataPoint> dataPoint(createDerivedMetaDataPoint(
        m_node, m_busQuery, entry, properties == m_properties.end() ? nullptr : &properties->second, key.second));
    if (!dataPoint)
        return nullptr;
    dataPoint->setFunctionUnit(this);
    // The returned pointer stays valid while the unit lives, because the map owns the datapoint.
    return m_dataPoints.emplace(key, std::move(dataPoint)).first->second.get();
}

void FakeFunctionUnit::setProperties(int objectIndex, int subIndex, const DatapointProperties &properties)
{
    m_properties[std::make_pair(objectIndex, subIndex)] = properties;
}
