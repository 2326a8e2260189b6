/*
 * Builds a zone function unit from its discovery record and answers the function-unit queries from
 * that record: sub-index, time program, name and a packed function group type. The supported keys
 * start from the base list, and each activity datapoint's key at the zone's own sub-index is
 * swapped for a run of six sub-index keys. A datapoint is claimed only when its dictionary entry
 * is in the function group's list and, for arrays, when its sub-index is the zone's own. Claiming
 * also binds the datapoint to this unit. updateZone replaces the record in place, so every later
 * query reads the new values.
 */
#include "system/zonefunctionunit.h"

#include "datapoints/imetadatapoint.h"
#include "dictionary/datapointindexes.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/logger.h"
#include "system/node.h"

namespace {

// Replaces the first (index, own) key by the keys of sub-indexes first to
// first + 5, appended.
void spread(QList<int> &keys, uint16_t index, int ownSubIndex, int first)
{
    // removeOne drops only the first matching key. When the zone's own key is not listed, nothing
    // is appended and the list stays as it was.
    if (!keys.removeOne(Node::dataPointKey(index, ownSubIndex)))
        return;
    // With first = 7, this appends the keys for sub-indexes 7 to 12.
    for (int i = 0; i < ZoneFunctionUnit::ActivityCount; ++i)
        keys.append(Node::dataPointKey(index, first + i));
}

} // namespace

ZoneFunctionUnit::ZoneFunctionUnit(INode *node, SystemDiscoveryZone zone)
    : FunctionUnit(node)
    , m_zone(std::move(zone))
    , m_timeProgram(this)
{}

ZoneFunctionUnit::~ZoneFunctionUnit() = default;

int ZoneFunctionUnit::getSubIndex()
{
    return m_zone.subIndex;
}

ITimeProgram *ZoneFunctionUnit::getTimeProgram()
{
    return &m_timeProgram;
}

QString ZoneFunctionUnit::getName()
{
    // Falls back to the record's name when there is no name datapoint or its text is empty.
    if (IMetaDataPoint *name = getFriendlyNameDataPoint(-1)) {
        const QString text = name->getValueAsString(0);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromLatin1(m_zone.friendlyName.c_str());
}

uint32_t ZoneFunctionUnit::getFunctionGroupType()
{
    // The ID is read as hex text. Text that does not parse gives 0, and any value above 0xFFFF
    // loses its high bits in the cast.
    const uint16_t id = uint16_t(QString::fromStdString(m_zone.functionGroupID).toUInt(nullptr, 16));
    const uint32_t variant = m_zone.primary ? 0 : 1;
    // The ID fills bits 0–15, the primary flag bits 16–23 (0 primary, 1 not) and the type bits
    // 24–31. For example, ID "0101", not primary, type 2 gives 0x02010101.
    return id | variant << 16 | uint32_t(m_zone.functionGroupType) << 24;
}

QList<int> ZoneFunctionUnit::getSupportedDataPointKeys()
{
    QList<int> keys = FunctionUnit::getSupportedDataPointKeys();
    const int own = getSubIndex();
    // The activity names are shared by all zones; each zone has its own six
    // set points of each kind.
    spread(keys, DatapointIndex::HeatingActivityNames, own, 1);
    spread(keys, DatapointIndex::CoolingActivityNames, own, 1);
    // Zone n's set points start at 6·(n−1)+1, so zone 2 gets sub-indexes 7 to 12. For a sub-index
    // below 1, the set point keys stay as the base list has them.
    if (own >= 1) {
        spread(keys, DatapointIndex::HeatingSetPoints, own, ZoneFunctionUnit::ActivityCount * (own - 1) + 1);
        spread(keys, DatapointIndex::CoolingSetPoints, own, ZoneFunctionUnit::ActivityCount * (own - 1) + 1);
    }
    return keys;
}

bool ZoneFunctionUnit::isDatapointSupported(IMetaDataPoint *dataPoint)
{
    if (!dataPoint)
        return false;
    const DatapointProperties *properties = dataPoint->getDatapointProperties();
    if (!properties) {
        LOGF(LogLevel::Error, "Dynamic menu MetaDataPoint contains dynamic menu NULL pointer");
        return false;
    }
    const ObdMetaDataPoint *entry = dataPoint->getObdMetaDataPoint();
    const QVector<ObdMetaDataPoint *> entries = getFunctionGroupDataPointIds(getFunctionGroupType());
    // The const_cast is needed only because contains takes the vector's non-const element type.
    if (!entries.contains(const_cast<ObdMetaDataPoint *>(entry)))
        return false;
    // Entries that are not arrays pass whatever their sub-index.
    if (entry->IsArray && properties->subIndex != getSubIndex())
        return false;
    // Acceptance has a side effect: the datapoint is bound to this unit.
    dataPoint->setFunctionUnit(this);
    return true;
}

void ZoneFunctionUnit::updateZone(const SystemDiscoveryZone &zone)
{
    m_zone = zone;
}

uint8_t ZoneFunctionUnit::getZoneKind(uint8_t functionGroupType)
{
    // Types not listed here, 0, 1, 4 and 9 among them, fall to kind 2.
    switch (functionGroupType) {
    case 2:
    case 3:
    case 5:
    case 6:
        return 0;
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 32:
        return 1;
    default:
        return 2;
    }
}
