/*
 * Lists a node's output-test actuators and starts or stops the test. Each call to entries()
 * retranslates the tables, reads the device's records from the dynamic-menu provider and builds
 * fresh entries. Each entry gets the value list its record indexes and a name: from the category's
 * table when the record has no object index (-1), otherwise from the dictionary, and then a zone
 * or number suffix. Start and stop each send one command with no payload or callback, and fail
 * when there is no handler.
 */
#include "system/outputtestobject.h"

#include "datapoints/idatapointpool.h"
#include "datapoints/idynamicmenuprovider.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/iservicetoolcommandhandler.h"
#include "dictionary/objectdictionaryhelper.h"
#include "system/outputtestentry.h"

#include <cmath>

namespace {

constexpr uint8_t OutputTestCommand = 0x1E;
constexpr uint8_t StartOutputTest = 2;
constexpr uint8_t StopOutputTest = 0;

// Zone names are string datapoints, one per zone sub-index; the numeric zone code is read at
// sub-index 0.
constexpr uint16_t ZoneNames = 0x3410;
constexpr uint16_t ZoneCode = 0x5097;

// Record categories and name indices. A zone pump and a three-way valve take a zone suffix instead
// of a number.
constexpr uint8_t Pumps = 0;
constexpr uint8_t Valves = 1;
constexpr uint8_t ZonePump = 0;
constexpr uint8_t ThreeWayValve = 1;

constexpr int ShortName = 1;

QStringList translated(std::initializer_list<const char *> ids)
{
    QStringList texts;
    for (const char *id : ids)
        texts.append(qtTrId(id));
    return texts;
}

QStringList percentages()
{
    QStringList texts;
    // One text per percent from 0% to 100%, so a list position equals the percentage.
    texts.reserve(101);
    for (int percent = 0; percent <= 100; ++percent)
        texts.append(QString::number(percent) + QLatin1Char('%'));
    return texts;
}

} // namespace

OutputTestObject::OutputTestObject(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                                   IDynamicMenuProvider *menuProvider)
    : QObject(nullptr)
    , m_pool(pool)
    , m_commandHandler(commandHandler)
    , m_menuProvider(menuProvider)
{}

void OutputTestObject::translateTables()
{
    // Indexed by record category, then by the record's name index within the category's table.
    m_nameTables = {
        translated({"PUMPNAME_PUMP", "PUMPNAME_PUMP_DHW", "PUMPNAME_SOURCE_PUMP", "PUMPNAME_HEATPUMP_PUMP",
                    "PUMPNAME_HEATPUMP_PUMP"}),
        translated({"VALVENAME_VALVE", "VALVENAME_3_WAY_VALVE", "VALVENAME_EXTERNAL_GAS_VALVE",
                    "VALVENAME_EXTERNAL_FUEL_VALVE", "VALVENAME_HYDRAULIC_VALVE"}),
        translated({"STATUSNAMES_PHONE_OUTPUT", "STATUSNAMES_STATUS"}),
        translated({"BACKUPNAME_BACKUP", "BACKUPNAME_HYDRAULIC_BACKUP", "BACKUPNAME_ELECTRICAL_BACKUP"}),
        translated({"FANNAMES_FANSPEED"}),
    };
    m_commandValueLists = {
        translated({"OFF", "ON"}),
        percentages(),
        translated({"OPEN", "CLOSE"}),
        translated({"CH", "DHW"}),
        translated({"OFF", "OPEN", "CLOSE"}),
    };
}

OutputTestObject::~OutputTestObject() = default;

bool OutputTestObject::startOutputTest()
{
    return m_commandHandler && m_commandHandler->sendCommand(OutputTestCommand, StartOutputTest, nullptr);
}

bool OutputTestObject::stopOutputTest()
{
    return m_commandHandler && m_commandHandler->sendCommand(OutputTestCommand, StopOutputTest, nullptr);
}

QList<std::shared_ptr<IOutputTestEntry>> OutputTestObject::entries()
{
    // Callers keep what they hold of the old list.
    m_entries.clear();
    // The language may have changed since the last list.
    translateTables();
    if (!m_menuProvider)
        return m_entries;
    const std::vector<OutputTestDescriptor> records = m_menuProvider->getOutputTestRecords();
    for (const OutputTestDescriptor &record : records) {
        auto entry = std::make_shared<OutputTestEntry>(m_commandHandler, record);
        // A value-list index past the lists leaves the entry without command values, so setting a
        // value on it always fails.
        if (record.valueListIndex < m_commandValueLists.size())
            entry->setCommandValues(m_commandValueLists[record.valueListIndex]);
        nameEntry(*entry);
        m_entries.append(entry);
    }
    return m_entries;
}

void OutputTestObject::nameEntry(OutputTestEntry &entry) const
{
    const uint8_t category = entry.getCategory();
    const uint8_t nameIndex = entry.getNameIndex();
    const uint8_t subIndex = entry.getSubIndex();
    // With -1 and an out-of-range category or name index, the name stays empty.
    if (entry.getObjectIndex() == -1) {
        if (category < m_nameTables.size() && nameIndex < m_nameTables[category].size())
            entry.setName(m_nameTables[category].at(nameIndex));
    } else {
        entry.setName(ObjectDictionaryHelper::getInstance()->getDataPointName(uint16_t(entry.getObjectIndex()),
                                                                             subIndex, ShortName));
    }

    // For example, a zone pump at sub-index 2 gets the zone suffix, and a backup heater at
    // sub-index 2 gets " 2". Other pumps never get a number, and sub-index 0 adds nothing.
    if ((category == Pumps && nameIndex == ZonePump) || (category == Valves && nameIndex == ThreeWayValve)) {
        if (subIndex != 0)
            addZoneSuffix(entry);
    } else if (category != Pumps && subIndex != 0) {
        entry.setName(entry.getName() + QLatin1Char(' ') + QString::number(subIndex));
    }
}

void OutputTestObject::addZoneSuffix(OutputTestEntry &entry) const
{
    if (!m_pool)
        return;
    const uint8_t subIndex = entry.getSubIndex();
    auto *zoneName = dynamic_cast<IMetaDataPointString *>(m_pool->getMetaDataPoint(ZoneNames, subIndex));
    if (!zoneName)
        return;
    const QString zone = zoneName->getValue(0);

    QString code;
    if (auto *zoneCode = dynamic_cast<IMetaDataPointNumeric *>(m_pool->getMetaDataPoint(ZoneCode, 0))) {
        bool ok = false;
        const double value = zoneCode->getValue(&ok, 0);
        // The integer part is written in upper-case hexadecimal, so 10 gives "A", directly after
        // the zone name. An unread or non-finite value leaves the code off.
        if (ok && std::isfinite(value))
            code = QString::number(qint64(std::trunc(value)), 16).toUpper();
    }
    entry.setName(entry.getName() + QLatin1Char(' ') + zone + code);
}
