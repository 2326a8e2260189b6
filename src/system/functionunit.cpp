/*
 * Maps a node's function group onto the node's datapoint pool. The dictionary's datapoint list for
 * the group type, a common part plus a type-specific part, becomes pool keys, with array entries
 * placed at the unit's own sub-index. getMetaDataPoint creates missing pool entries on demand, and
 * the node's parameter, signal and counter lists are cut down to the group. Subclasses give the
 * type and sub-index; the base returns sub-index 0 and null for time program, activity, load tests
 * and service object. Datapoints that are found or kept get bound to this unit.
 */
#include "system/functionunit.h"

#include "datapoints/imetadatapoint.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"
#include "foundation/profilinghelper.h"
#include "system/deairobject.h"
#include "system/node.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr uint16_t FriendlyName = 0x340F;
constexpr uint32_t ModulatingBurnerType = 0x62011001; // producer 0x1001, side A, subtype 0x62

// Inclusive ranges of object indexes no parameter list shows.
struct IndexRange
{
    uint16_t first;
    uint16_t last;
};
constexpr IndexRange ExcludedParameters[] = {
    {0x3431, 0x344C}, {0x3506, 0x350C}, {0x363E, 0x3652}, {0x3720, 0x3734}, {0x3757, 0x376B},
    {0x340C, 0x340D}, {0x3411, 0x3412}, {0x3464, 0x3464}, {0x280B, 0x2810},
};

// Both bounds are inclusive, so a range such as 0x3464 to 0x3464 excludes exactly one index.
bool isExcludedParameter(uint16_t index)
{
    return std::any_of(std::begin(ExcludedParameters), std::end(ExcludedParameters),
                       [index](const IndexRange &range) { return index >= range.first && index <= range.last; });
}

} // namespace

FunctionUnit::FunctionUnit(INode *node)
    : DomainObject(nullptr)
    , m_node(node)
    , m_pool(dynamic_cast<Node *>(node))
{}

FunctionUnit::~FunctionUnit() = default;

INode *FunctionUnit::getNode()
{
    return m_node;
}

int FunctionUnit::getSubIndex()
{
    return 0;
}

QList<int> FunctionUnit::getSupportedDataPointKeys()
{
    QList<int> keys;
    // Array entries take the unit's own sub-index and the rest keep the dictionary's, so a unit at
    // sub-index 1 maps an array entry to the key (index, 1).
    const int ownSubIndex = getSubIndex();
    for (const ObdMetaDataPoint *entry : getFunctionGroupDataPointIds(getFunctionGroupType())) {
        if (entry)
            keys.append(Node::dataPointKey(entry->Index, entry->IsArray ? ownSubIndex : int(entry->SubIndex)));
    }
    return keys;
}

QHash<int, IMetaDataPoint *> FunctionUnit::getDataPointPool()
{
    QHash<int, IMetaDataPoint *> view;
    if (!m_pool)
        return view;
    const QHash<int, MetaDataPoint *> &pool = m_pool->getDataPointPool();
    // Only datapoints already in the pool appear; none are created here.
    for (int key : getSupportedDataPointKeys()) {
        if (MetaDataPoint *dataPoint = pool.value(key))
            view.insert(key, dataPoint);
    }
    return view;
}

bool FunctionUnit::isDatapointSupported(IMetaDataPoint *dataPoint)
{
    if (!dataPoint)
        return false;
    const ObdMetaDataPoint *entry = dataPoint->getObdMetaDataPoint();
    const QVector<ObdMetaDataPoint *> entries = getFunctionGroupDataPointIds(getFunctionGroupType());
    // Matched by the dictionary entry pointer, so the datapoint's sub-index plays no part.
    if (!entries.contains(const_cast<ObdMetaDataPoint *>(entry)))
        return false;
    // A match binds the datapoint to this unit as a side effect.
    dataPoint->setFunctionUnit(this);
    return true;
}

IMetaDataPoint *FunctionUnit::getMetaDataPoint(uint16_t objectIndex, int subIndex)
{
    // A negative sub-index means the unit's own; anything above 0xFF is refused, since the pool
    // takes one byte.
    const int sub = subIndex < 0 ? getSubIndex() : subIndex;
    if (sub < 0 || sub > 0xFF || !m_pool)
        return nullptr;
    const int key = Node::dataPointKey(objectIndex, sub);
    const QList<int> supported = getSupportedDataPointKeys();

    IMetaDataPoint *dataPoint = nullptr;
    // A supported key is taken from the pool, or added to it when absent.
    if (supported.contains(key)) {
        dataPoint = m_pool->getDataPointPool().value(key);
        if (!dataPoint) {
            ProfilingHelper::instance().start(QStringLiteral("FU_add_dp"));
            dataPoint = m_pool->addMetaDataPointToPool(objectIndex, uint8_t(sub), nullptr, true, false);
            ProfilingHelper::instance().stop(QStringLiteral("FU_add_dp"));
        }
    } else if (subIndex >= 0 && supported.contains(Node::dataPointKey(objectIndex, 0))) {
        // Another element of a datapoint the group lists at sub-index 0.
        ProfilingHelper::instance().start(QStringLiteral("FU_add_dp_subindex"));
        // Reached only for an explicit sub-index. Example: an object listed at sub-index 0 and
        // requested at 3 is added as element 3.
        dataPoint = m_pool->addMetaDataPointToPool(objectIndex, uint8_t(sub), nullptr, true, false);
        ProfilingHelper::instance().stop(QStringLiteral("FU_add_dp_subindex"));
    }
    if (dataPoint)
        dataPoint->setFunctionUnit(this);
    return dataPoint;
}

bool FunctionUnit::hasDataPoints()
{
    if (!m_pool)
        return false;
    const QHash<int, MetaDataPoint *> &pool = m_pool->getDataPointPool();
    const int ownSubIndex = getSubIndex();
    for (const ObdMetaDataPoint *entry : getFunctionGroupDataPointIds(getFunctionGroupType())) {
        if (!entry)
            continue;
        // An array's element count sits at 0: a unit at 0 looks at its first element.
        const int sub = entry->IsArray ? (ownSubIndex == 0 ? 1 : ownSubIndex) : int(entry->SubIndex);
        const MetaDataPoint *dataPoint = pool.value(Node::dataPointKey(entry->Index, sub));
        // The first entry whose pool datapoint carries properties answers true; entries not yet in
        // the pool do not count.
        if (dataPoint && dataPoint->getDatapointProperties())
            return true;
    }
    return false;
}

IMetaDataPoint *FunctionUnit::getFriendlyNameDataPoint(int subIndex)
{
    const int sub = subIndex < 0 ? getSubIndex() : subIndex;
    // Looks only among datapoints already pooled, so a name not yet pooled gives null.
    return getDataPointPool().value(Node::dataPointKey(FriendlyName, sub));
}

void FunctionUnit::filterSupportedDataPoints(QVector<IMetaDataPoint *> &dataPoints)
{
    QVector<IMetaDataPoint *> kept;
    kept.reserve(dataPoints.size());
    for (IMetaDataPoint *dataPoint : qAsConst(dataPoints)) {
        // Null pointers are logged and dropped; the rest keep their order.
        if (!dataPoint)
            LOGF(LogLevel::Error, "Dynamic menu MetaDataPoints contain NULL pointers");
        else if (isDatapointSupported(dataPoint))
            kept.append(dataPoint);
    }
    dataPoints.swap(kept);
}

QVector<IMetaDataPoint *> FunctionUnit::getParameters(int accessLevel)
{
    QVector<IMetaDataPoint *> dataPoints = m_node ? m_node->getParameters(accessLevel) : QVector<IMetaDataPoint *>();
    filterSupportedDataPoints(dataPoints);
    QVector<IMetaDataPoint *> parameters;
    // Only parameters lose the excluded index ranges; signals and counters keep them.
    removeExcludedParameters(dataPoints, parameters);
    return parameters;
}

QVector<IMetaDataPoint *> FunctionUnit::getSignals(int accessLevel)
{
    QVector<IMetaDataPoint *> dataPoints = m_node ? m_node->getSignals(accessLevel) : QVector<IMetaDataPoint *>();
    filterSupportedDataPoints(dataPoints);
    return dataPoints;
}

QVector<IMetaDataPoint *> FunctionUnit::getCounters(int accessLevel)
{
    QVector<IMetaDataPoint *> dataPoints = m_node ? m_node->getCounters(accessLevel) : QVector<IMetaDataPoint *>();
    filterSupportedDataPoints(dataPoints);
    return dataPoints;
}

ITimeProgram *FunctionUnit::getTimeProgram()
{
    return nullptr;
}

IConsumerActivity *FunctionUnit::getConsumerActivity()
{
    return nullptr;
}

ILoadTest *FunctionUnit::getLoadTest()
{
    return nullptr;
}

ILoadTest *FunctionUnit::getCombustionLoadTest()
{
    return nullptr;
}

bool FunctionUnit::isModulatingBurner()
{
    // Compared with the whole packed type, so only that exact subtype and side count.
    return getFunctionGroupType() == ModulatingBurnerType;
}

IServiceObject *FunctionUnit::getServiceObject()
{
    return nullptr;
}

IDeairObject *FunctionUnit::createDeairObject()
{
    // Builds a new object for this unit on every call.
    return new DeairObject(this);
}

QVector<ObdMetaDataPoint *> getFunctionGroupDataPointIds(uint32_t functionGroupType)
{
    const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    // The low 24 bits select the list common to the group, and the full value selects the
    // subtype's own: 0x62011001 looks up 0x011001 and 0x62011001.
    const QList<ObdMetaDataPoint *> *common = dictionary->getFunctionGroupDataPoints(functionGroupType & 0xFFFFFF);
    const QList<ObdMetaDataPoint *> *own = dictionary->getFunctionGroupDataPoints(functionGroupType);

    QVector<ObdMetaDataPoint *> result;
    if (common)
        result = QVector<ObdMetaDataPoint *>(common->cbegin(), common->cend());
    // When the type has no high byte, both lookups hit the same list, and this equality check
    // keeps it from being added twice.
    if (own && !std::equal(result.cbegin(), result.cend(), own->cbegin(), own->cend()))
        result.append(QVector<ObdMetaDataPoint *>(own->cbegin(), own->cend()));
    return result;
}

void removeExcludedParameters(const QVector<IMetaDataPoint *> &input, QVector<IMetaDataPoint *> &output)
{
    // Output is cleared first; nulls and excluded indexes are dropped and the order is kept.
    output.clear();
    output.reserve(input.size());
    for (IMetaDataPoint *dataPoint : input) {
        if (dataPoint && !isExcludedParameter(dataPoint->getIndex()))
            output.append(dataPoint);
    }
}
