/*
 * Node is one device on the bus. It owns a datapoint pool keyed by object index and sub-index, the
 * function units added to it, and the services built in initialize. The pool fills two ways. The
 * access-level menus from the dynamic menu handler bring records that give each datapoint its
 * properties and mark it supported. Lookups outside the menus create datapoints on demand after
 * asking the device for properties, and refusals are remembered. Service getters answer null until
 * initialize runs, and lookups answer null while m_active is false.
 */
#include "system/node.h"

#include "datapoints/datapointmapper.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/trendingstringmonitor.h"
#include "dictionary/datapointindexes.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/functiongroupids.h"
#include "foundation/logger.h"
#include "foundation/makeunique.h"
#include "system/abstractproducerfunctionunit.h"
#include "system/applianceeventlistener.h"
#include "system/dynamicmenuhandler.h"
#include "system/errorstate.h"
#include "system/functionunit.h"
#include "system/gascalibrationservice.h"
#include "system/idhwfunctionunit.h"
#include "system/outputtestobject.h"
#include "system/progressstate.h"
#include "system/servicetoolcommandhandler.h"
#include "system/servicetoolinterfacepropertieshandler.h"
#include "system/waterpressureservice.h"

#include <chrono>
#include <functional>

namespace {

constexpr int AccessLevelCount = 4; // access levels 0 to 3; 0 is never loaded
// A read access level of 15 or more in a device's answer marks the datapoint as unsupported.
constexpr uint8_t NotSupportedLevel = 15;

constexpr uint16_t ApplianceName = 0x300F;
constexpr uint16_t SystemBusId = 0x4008;
constexpr uint16_t StatusRecord = 0x503F;
constexpr uint16_t EventLog = 0x506C;

// These are the command and sub-command that set the two configuration numbers; factoryReset uses
// them too.
constexpr uint8_t ConfigurationCommand = 0x32;
constexpr uint8_t SetConfigurationNumbers = 0x0B;

constexpr uint16_t OutdoorSensorGroup = 0x0302;

// The default clock is a monotonic millisecond count, so the display name's age does not jump with
// wall-clock changes.
qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A function-group type packs the group id in the low 16 bits, the variant in bits 16 to 23, and
// the subtype in the top byte. For example, 0x21020302 gives id 0x0302, variant 2 and subtype
// 0x21.
uint16_t idOf(uint32_t type)
{
    return uint16_t(type & 0xFFFF);
}

uint8_t variantOf(uint32_t type)
{
    return uint8_t((type >> 16) & 0xFF);
}

uint8_t subtypeOf(uint32_t type)
{
    return uint8_t(type >> 24);
}

bool isCHZone(uint8_t subtype)
{
    switch (subtype) {
    case 2: case 3: case 4: case 5: case 6: case 9:
        return true;
    default:
        return false;
    }
}

bool isDHWZone(uint8_t subtype)
{
    switch (subtype) {
    case 7: case 8: case 10: case 11: case 12: case 13: case 32:
        return true;
    default:
        return false;
    }
}

// The dictionary entry, looked up without logging a miss.
const ObdMetaDataPoint *dictionaryEntry(uint16_t objectIndex, int subIndex)
{
    return ObjectDictionaryHelper::getInstance()->getDataPoint(objectIndex, subIndex);
}

QList<FunctionUnit *> filtered(const QList<FunctionUnit *> &units, const std::function<bool(FunctionUnit *)> &keep)
{
    QList<FunctionUnit *> result;
    for (FunctionUnit *unit : units) {
        if (keep(unit))
            result.append(unit);
    }
    return result;
}

} // namespace

// The clock defaults to steady time; the services and handlers stay null until initialize runs.
Node::Node(BusQueryHandler *busQueryHandler, const SystemDiscoveryNode &record)
    : INode(nullptr)
    , m_busQueryHandler(busQueryHandler)
    , m_record(record)
    , m_clock(steadyMilliseconds)
{}

// Units go through a set first because addFunctionUnit accepts the same pointer twice, and each
// unit must be deleted only once.
Node::~Node()
{
    const QSet<FunctionUnit *> units(m_functionUnits.cbegin(), m_functionUnits.cend());
    m_functionUnits.clear();
    qDeleteAll(units);

    for (QVector<QSet<int>> *keys : {&m_parameterKeys, &m_signalKeys, &m_counterKeys})
        keys->clear();
    // Every datapoint is marked unsupported. The pool is then moved out and cleared before its
    // entries are deleted, so the node's pool is already empty during deletion.
    for (MetaDataPoint *dataPoint : qAsConst(m_pool))
        dataPoint->setSupported(false);
    const QHash<int, MetaDataPoint *> pool = std::move(m_pool);
    m_pool.clear();
    qDeleteAll(pool);

    // The monitor goes before the services that listen to it; the rest
    // follows in reverse order of declaration.
    m_trendingStringMonitor.reset();
    m_applianceEventListener.reset();
    m_errorState.reset();
}

// A null clock restores the default rather than leaving the node without one.
void Node::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(steadyMilliseconds);
}

void Node::setDiscoveryRecord(const SystemDiscoveryNode &record)
{
    // Only a change of line or node id makes the datapoints follow; other record fields are simply
    // replaced.
    const bool moved = record.lineID != m_record.lineID || record.nodeID != m_record.nodeID;
    m_record = record;
    if (moved)
        followAddress();
}

void Node::moveTo(uint8_t lineId, uint8_t nodeId)
{
    if (lineId == m_record.lineID && nodeId == m_record.nodeID)
        return;
    m_record.lineID = lineId;
    m_record.nodeID = nodeId;
    followAddress();
}

// Each pooled datapoint is told to follow the new address. The display-name time is set to -1 so
// the next getDisplayName reads the name again.
void Node::followAddress()
{
    for (MetaDataPoint *dataPoint : qAsConst(m_pool))
        dataPoint->followNodeAddress();
    m_displayNameRefreshedAt = -1;
}

void Node::initialize()
{
    // The order matters here. The properties handler needs the command handler, and
    // updateDatapointConfiguration needs the menu handler.
    m_serviceToolCommandHandler = createServiceToolCommandHandler();
    m_datapointPropertiesHandler = createDatapointPropertiesHandler();
    m_dynamicMenuHandler = createDynamicMenuHandler();
    updateDatapointConfiguration();

    // Only a device that publishes a status record gets a monitor.
    if (IMetaDataPoint *status = getMetaDataPoint(StatusRecord, -1)) {
        bool ok = false;
        // A status record that cannot be read, or reads empty, gets no monitor. The error state
        // and gas calibration service below are then given a null monitor.
        const QByteArray value = status->readRaw(&ok, 0);
        if (ok && !value.isEmpty())
            m_trendingStringMonitor = std::make_unique<TrendingStringMonitor>(status);
    }

    m_errorState = std::make_unique<ErrorState>(this, getTrendingStringMonitor());
    m_outputTest = createOutputTestObject();
    m_progress = createProgressState();
    // A progress state that reports itself invalid is dropped, so getProgressState answers null.
    if (m_progress && !m_progress->isValid())
        m_progress.reset();
    m_waterPressure = createWaterPressureService();
    m_gasCalibration = createGasCalibrationService();
}

// The listener is made only once, and a later call keeps the first one even with another provider.
// Without a readable, non-empty event log nothing is made, and a later call may try again.
void Node::createApplianceEventListener(INodeProvider *nodeProvider)
{
    if (m_applianceEventListener)
        return;
    IMetaDataPoint *eventLog = getMetaDataPoint(EventLog, -1);
    if (!eventLog)
        return;
    bool ok = false;
    const QByteArray value = eventLog->readRaw(&ok, 0);
    if (!ok || value.isEmpty())
        return;
    m_applianceEventListener = std::make_unique<ApplianceEventListener>(nodeProvider, eventLog);
}

std::unique_ptr<IServiceToolCommandHandler> Node::createServiceToolCommandHandler()
{
    return std::make_unique<ServiceToolCommandHandler>(getNodeId());
}

std::unique_ptr<IOutputTestObject> Node::createOutputTestObject()
{
    return std::make_unique<OutputTestObject>(this, this, this);
}

std::unique_ptr<IProgressState> Node::createProgressState()
{
    return std::make_unique<ProgressState>(this);
}

std::unique_ptr<IWaterPressureService> Node::createWaterPressureService()
{
    return std::make_unique<WaterPressureService>(this);
}

std::unique_ptr<IGasCalibrationService> Node::createGasCalibrationService()
{
    return std::make_unique<GasCalibrationService>(this, this, getTrendingStringMonitor());
}

std::unique_ptr<IDynamicMenuHandler> Node::createDynamicMenuHandler()
{
    return tavrino::make_unique<DynamicMenuHandler>(this);
}

std::unique_ptr<IDatapointPropertiesHandler> Node::createDatapointPropertiesHandler()
{
    // Called before the command handler exists, this logs a critical message and returns null.
    if (!m_serviceToolCommandHandler) {
        LOGF(LogLevel::Critical, "Cannot instantiate datapoint properties handler because service tool command "
                                 "handler has not been initialized");
        return nullptr;
    }
    return std::make_unique<ServicetoolInterfacePropertiesHandler>(m_serviceToolCommandHandler.get());
}

// --- Identity ---------------------------------------------------------------

int Node::getAddress() const
{
    return (getNodeId() & 0x7F) | (getLineId() << 7);
}

int Node::getXelbusNodeId()
{
    // Sub-index 0 is a presence byte, whose low byte of 0 or 1 gives -1. Otherwise the id is the
    // low byte at sub-index 2. Both lookups go through findMandatoryMetaDataPoint, which may
    // create the datapoints.
    auto *present = dynamic_cast<IMetaDataPointNumeric *>(findMandatoryMetaDataPoint(SystemBusId, 0));
    if (!present)
        return -1;
    bool ok = false;
    const int presence = int(qint64(present->getValue(&ok, 0)) & 0xFF);
    if (!ok || presence == 0 || presence == 1)
        return -1;
    auto *id = dynamic_cast<IMetaDataPointNumeric *>(findMandatoryMetaDataPoint(SystemBusId, 2));
    if (!id)
        return -1;
    const qint64 value = qint64(id->getValue(&ok, 0));
    return ok ? int(value & 0xFF) : -1;
}

QString Node::getDisplayName()
{
    // The cached name is kept for DisplayNameLifetimeMs after its read. An empty name, or a time
    // of -1 set by an address change, forces a new read.
    const qint64 now = m_clock();
    if (!m_displayName.isEmpty() && m_displayNameRefreshedAt >= 0
        && now - m_displayNameRefreshedAt <= DisplayNameLifetimeMs)
        return m_displayName;

    QString name;
    IMetaDataPoint *nameDataPoint = findMandatoryMetaDataPoint(ApplianceName, 0);
    const bool nameFound = dynamic_cast<IMetaDataPointString *>(nameDataPoint) != nullptr;
    if (nameFound)
        name = nameDataPoint->getValueAsString(0);

    QString code;
    // The rotary switch value is cut to an integer and shown in upper-case hex, so 26 gives "1A".
    if (auto *rotary =
            dynamic_cast<IMetaDataPointNumeric *>(findMandatoryMetaDataPoint(DatapointIndex::RotarySwitch, 0))) {
        bool ok = false;
        const double value = rotary->getValue(&ok, 0);
        if (ok)
            code = QString::number(qint64(value), 16).toUpper();
    }

    // The result is name and code joined, the name alone, or the separator plus the code. When
    // neither is found the previous name is kept, though the time is still updated.
    if (nameFound && !code.isNull())
        m_displayName = name + QStringLiteral(" - ") + code;
    else if (nameFound)
        m_displayName = name;
    else if (!code.isNull())
        m_displayName = QStringLiteral(" - ") + code;
    m_displayNameRefreshedAt = now;
    return m_displayName;
}

bool Node::isCoolingSupported(bool force)
{
    if (force)
        return true;
    // Any visible variant-1 producer that claims cooling is enough.
    for (FunctionUnit *unit : getProducerFunctionUnits()) {
        auto *producer = dynamic_cast<AbstractProducerFunctionUnit *>(unit);
        if (producer && producer->isCoolingSupported())
            return true;
    }
    return false;
}

bool Node::isLoadTestSupported()
{
    // Only the first variant-1 producer is checked, and the load-test mode datapoint must also be
    // found.
    FunctionUnit *producer = getFunctionUnitByType(FunctionGroupId::Producer, 1, -1);
    if (!producer)
        return false;
    // Heat pumps have no load test.
    const uint8_t subtype = subtypeOf(producer->getFunctionGroupType());
    if (subtype == 0x21 || subtype == 0x41)
        return false;
    return getMetaDataPoint(DatapointIndex::LoadTestMode, 0) != nullptr;
}

bool Node::setConfigurationNumbers(uint8_t cn1, uint8_t cn2, ReplyCallback callback)
{
    return sendCommand(ConfigurationCommand, SetConfigurationNumbers, std::vector<uint8_t> {cn1, cn2},
                       std::move(callback));
}

bool Node::factoryReset(ReplyCallback callback)
{
    // Setting the configuration numbers the device reports now resets it.
    auto *number = dynamic_cast<IMetaDataPointNumeric *>(getMetaDataPoint(DatapointIndex::ConfigurationNumber, 0));
    if (!number)
        return false;
    bool ok = false;
    const qint64 value = qint64(number->getValue(&ok, 0));
    if (!ok)
        return false;
    // The number is split into two bytes, high byte first, using only its low 16 bits: 0x1234
    // sends cn1 0x12 and cn2 0x34.
    return setConfigurationNumbers(uint8_t((value >> 8) & 0xFF), uint8_t(value & 0xFF), std::move(callback));
}

// --- Services ---------------------------------------------------------------

ITrendingStringMonitor *Node::getTrendingStringMonitor()
{
    return m_trendingStringMonitor.get();
}

IOutputTestObject *Node::getOutputTestObject()
{
    // Asked of the device at every call: it may publish its records later.
    if (!m_outputTest || getOutputTestRecords().empty())
        return nullptr;
    return m_outputTest.get();
}

IErrorState *Node::getErrorState()
{
    return m_errorState.get();
}

IProgressState *Node::getProgressState()
{
    return m_progress.get();
}

IWaterPressureService *Node::getWaterPressureService()
{
    return m_waterPressure.get();
}

IGasCalibrationService *Node::getGasCalibrationService()
{
    return m_gasCalibration.get();
}

// All three overloads forward to the command handler. Without one, the asynchronous ones answer
// false and the synchronous one returns a default CommandResponse.
bool Node::sendCommand(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload, ReplyCallback callback)
{
    if (!m_serviceToolCommandHandler)
        return false;
    return m_serviceToolCommandHandler->sendCommand(command, subCommand, std::move(payload), std::move(callback));
}

bool Node::sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback callback)
{
    if (!m_serviceToolCommandHandler)
        return false;
    return m_serviceToolCommandHandler->sendCommand(command, subCommand, std::move(callback));
}

CommandResponse Node::sendCommandSync(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload)
{
    if (!m_serviceToolCommandHandler)
        return CommandResponse();
    return m_serviceToolCommandHandler->sendCommandSync(command, subCommand, std::move(payload));
}

// --- Datapoint pool ---------------------------------------------------------

bool Node::isRefused(uint16_t objectIndex, uint8_t subIndex) const
{
    // Refusals are searched linearly by object index and sub-index.
    return std::find(m_refused.cbegin(), m_refused.cend(), DatapointId {objectIndex, subIndex}) != m_refused.cend();
}

const DatapointProperties *Node::queryDeviceProperties(uint16_t objectIndex, uint8_t subIndex,
                                                       bool *createWithoutProperties)
{
    // Without a handler the device cannot be asked: as good as no answer.
    std::vector<DatapointProperties> answer;
    if (m_datapointPropertiesHandler)
        answer = m_datapointPropertiesHandler->getDatapointProperties({DatapointId {objectIndex, subIndex}});

    // Both an empty answer and an unsupported read level are recorded as refused, so addToPool
    // never asks the device again for this datapoint.
    if (answer.empty()) {
        m_refused.push_back(DatapointId {objectIndex, subIndex});
        LOGF(LogLevel::Warning, "No Datapoint Properties could be retrieved for datapoint %x.%d", objectIndex,
             subIndex);
        return nullptr;
    }
    const DatapointProperties &record = answer.front();
    if (record.readAccessLevel >= NotSupportedLevel) {
        m_refused.push_back(DatapointId {objectIndex, subIndex});
        LOGF(LogLevel::Warning, "Datapoint Properties retrieved but datapoint %x.%d not supported by device",
             objectIndex, subIndex);
        return nullptr;
    }
    // A device without limits for it: usable, but not with these properties.
    if (record.minimum == -1 || record.maximum == -1) {
        *createWithoutProperties = true;
        return nullptr;
    }
    // Only the first record of the answer is used. The node keeps it behind a unique_ptr, so the
    // returned pointer stays valid even as the vector grows.
    m_queriedProperties.push_back(std::make_unique<DatapointProperties>(record));
    return m_queriedProperties.back().get();
}

IMetaDataPoint *Node::addMetaDataPointToPool(uint16_t objectIndex, uint8_t subIndex,
                                             const DatapointProperties *properties, bool queryProperties,
                                             bool createWithoutProperties)
{
    return addToPool(objectIndex, subIndex, properties, queryProperties, createWithoutProperties);
}

MetaDataPoint *Node::addToPool(uint16_t objectIndex, uint8_t subIndex, const DatapointProperties *properties,
                               bool queryProperties, bool createWithoutProperties)
{
    // An existing datapoint is returned as it is, taking the given properties only if it has none.
    // The refusal and dictionary checks apply only to new datapoints.
    const int key = dataPointKey(objectIndex, subIndex);
    if (MetaDataPoint *existing = m_pool.value(key)) {
        if (!existing->getDatapointProperties())
            existing->setDatapointProperties(properties);
        return existing;
    }
    if (isRefused(objectIndex, subIndex))
        return nullptr;
    const ObdMetaDataPoint *entry = dictionaryEntry(objectIndex, subIndex);
    if (!entry)
        return nullptr;

    // The device is asked only when no properties were given and the caller allows it. Its answer
    // may also switch on creation without properties.
    if (!properties && queryProperties)
        properties = queryDeviceProperties(objectIndex, subIndex, &createWithoutProperties);
    if (!properties && !createWithoutProperties)
        return nullptr;

    MetaDataPoint *dataPoint = createDerivedMetaDataPoint(this, m_busQueryHandler, entry, properties, subIndex);
    if (dataPoint) {
        // Signals and counters created with properties become read-only; without properties the
        // class makes no difference.
        if (properties && (entry->Class == QLatin1String("Signal") || entry->Class == QLatin1String("Counter")))
            dataPoint->setReadOnly(true);
        m_pool.insert(key, dataPoint);
    }
    // An array's element count sits at sub-index 0.
    const int countKey = dataPointKey(objectIndex, 0);
    // The count entry is created even when the element itself was not. It is always read-only and
    // has no properties.
    if (entry->IsArray && !m_pool.contains(countKey)) {
        if (MetaDataPoint *count = createDerivedMetaDataPoint(this, m_busQueryHandler, entry, nullptr, 0)) {
            count->setReadOnly(true);
            m_pool.insert(countKey, count);
        }
    }
    return dataPoint;
}

IMetaDataPoint *Node::getMetaDataPoint(uint16_t objectIndex, int subIndex)
{
    if (!m_active)
        return nullptr;
    // A negative sub-index stands for 0, and anything above 0xFF has no datapoint.
    const int sub = subIndex < 0 ? 0 : subIndex;
    if (sub > 0xFF)
        return nullptr;
    if (MetaDataPoint *dataPoint = m_pool.value(dataPointKey(objectIndex, sub))) {
        if (dataPoint->isSupported())
            return dataPoint;
        // A record means a menu listed it once, and the current one does not.
        if (dataPoint->getDatapointProperties())
            return nullptr;
        // A datapoint that was never given properties, such as one made by a lookup, is marked
        // supported again here after each menu reload.
        dataPoint->setSupported(true);
        return dataPoint;
    }
    // A datapoint not yet in the pool goes to findMandatoryMetaDataPoint, which may create it.
    return findMandatoryMetaDataPoint(objectIndex, sub);
}

IMetaDataPoint *Node::findMandatoryMetaDataPoint(uint16_t objectIndex, int subIndex)
{
    if (!m_active)
        return nullptr;
    const int sub = subIndex < 0 ? 0 : subIndex;
    if (sub > 0xFF)
        return nullptr;
    // Unlike getMetaDataPoint, this returns a pooled datapoint whether it is supported or not.
    if (MetaDataPoint *dataPoint = m_pool.value(dataPointKey(objectIndex, sub)))
        return dataPoint;
    const ObdMetaDataPoint *entry = dictionaryEntry(objectIndex, sub);
    if (!entry)
        return nullptr;

    // A datapoint of a hidden function group is created without asking the device and without
    // properties. Any other datapoint is created only if the device answers with properties or
    // without limits.
    for (uint32_t group : getHiddenFunctionGroups()) {
        const QVector<ObdMetaDataPoint *> entries = getFunctionGroupDataPointIds(group);
        if (entries.contains(const_cast<ObdMetaDataPoint *>(entry))) {
            LOGF(LogLevel::Warning,
                 "Metadatapoint %x %d does not have a dynamic menu entry, but does have an OBD entry, inserting "
                 "OBD-only metadatapoint",
                 objectIndex, sub);
            return addToPool(objectIndex, uint8_t(sub), nullptr, false, true);
        }
    }
    return addToPool(objectIndex, uint8_t(sub), nullptr, true, false);
}

IMetaDataPoint *Node::findMetaDataPoint(const QVector<IMetaDataPoint *> &dataPoints, uint16_t objectIndex,
                                        int subIndex) const
{
    if (!m_active)
        return nullptr;
    // Only the given list is searched, not the pool, and the sub-index is compared exactly as
    // passed.
    for (IMetaDataPoint *dataPoint : dataPoints) {
        if (dataPoint && dataPoint->getIndex() == objectIndex && dataPoint->getSubIndex() == subIndex)
            return dataPoint;
    }
    return nullptr;
}

void Node::updateDatapointConfiguration()
{
    // Without a menu handler the maximum level is 0, so no level is loaded and only the earlier
    // records are applied again.
    const int maximumLevel = m_dynamicMenuHandler ? m_dynamicMenuHandler->getMaximumAllowedAccessLevel() : 0;

    // Levels above the maximum keep what an earlier load gave them.
    MenuRecords replaced;
    // Pooled datapoints point into these record vectors. The old vectors are moved into replaced
    // rather than dropped, and moving keeps their buffers, so those pointers stay valid until
    // retainRecords runs.
    for (MenuRecords *records : {&m_parameterRecords, &m_signalRecords, &m_counterRecords})
        records->resize(AccessLevelCount);
    // Level 0 is never loaded. With a maximum of 2, levels 1 and 2 are replaced and level 3 keeps
    // its previous records.
    for (int level = 1; level <= maximumLevel && level < AccessLevelCount; ++level) {
        replaced.push_back(std::move(m_parameterRecords[level]));
        m_parameterRecords[level] = m_dynamicMenuHandler->getParameterDescriptors(level);
        replaced.push_back(std::move(m_signalRecords[level]));
        m_signalRecords[level] = m_dynamicMenuHandler->getSignalDescriptors(level);
        replaced.push_back(std::move(m_counterRecords[level]));
        m_counterRecords[level] = m_dynamicMenuHandler->getCounterDescriptors(level);
    }

    for (QVector<QSet<int>> *keys : {&m_parameterKeys, &m_signalKeys, &m_counterKeys}) {
        for (QSet<int> &set : *keys)
            set.clear();
    }
    // Every datapoint is first marked unsupported. addMenuList marks the listed ones again, and
    // getMetaDataPoint re-marks those without properties when they are looked up.
    for (MetaDataPoint *dataPoint : qAsConst(m_pool))
        dataPoint->setSupported(false);
    for (QVector<QSet<int>> *keys : {&m_parameterKeys, &m_signalKeys, &m_counterKeys})
        keys->resize(AccessLevelCount);
    // All four levels are applied, including those kept from earlier loads, and the current
    // maximum decides read-only for new datapoints.
    for (int level = 0; level < AccessLevelCount; ++level) {
        addMenuList(m_parameterRecords[level], m_parameterKeys[level], maximumLevel);
        addMenuList(m_signalRecords[level], m_signalKeys[level], maximumLevel);
        addMenuList(m_counterRecords[level], m_counterKeys[level], maximumLevel);
    }
    // This must come after addMenuList. Datapoints listed anew now point into the new records, and
    // only those still pointing into the old ones get a copy.
    retainRecords(replaced);
}

void Node::addMenuList(const std::vector<DatapointProperties> &records, QSet<int> &keys, int maximumLevel)
{
    for (const DatapointProperties &record : records) {
        // Records without a dictionary entry are ignored, and a key listed twice is inserted once.
        if (!dictionaryEntry(record.objectIndex, record.subIndex))
            continue;
        const int key = dataPointKey(record.objectIndex, record.subIndex);
        if (MetaDataPoint *dataPoint = m_pool.value(key)) {
            // An existing datapoint takes the new record and becomes supported again, but its
            // read-only state is left as it was.
            dataPoint->setDatapointProperties(&record);
            dataPoint->setSupported(true);
            keys.insert(key);
            continue;
        }
        // With a record given, the device is not asked, but a datapoint refused earlier is still
        // not created.
        MetaDataPoint *created = addToPool(record.objectIndex, record.subIndex, &record, false, false);
        if (!created)
            continue;
        // The device lets this unit write it only from a higher level.
        if (maximumLevel < record.writeAccessLevel)
            created->setReadOnly(true);
        keys.insert(key);
    }
}

void Node::retainRecords(const MenuRecords &replaced)
{
    // std::less and std::greater_equal are used because they give a total order even for pointers
    // into different arrays.
    const auto inReplaced = [&replaced](const DatapointProperties *record) {
        for (const std::vector<DatapointProperties> &list : replaced) {
            if (!list.empty() && std::greater_equal<const DatapointProperties *>()(record, list.data())
                && std::less<const DatapointProperties *>()(record, list.data() + list.size()))
                return true;
        }
        return false;
    };
    for (MetaDataPoint *dataPoint : qAsConst(m_pool)) {
        const DatapointProperties *record = dataPoint->getDatapointProperties();
        if (record && inReplaced(record)) {
            // Each such datapoint gets its own copy, held in m_retainedRecords, so a datapoint no
            // longer listed keeps its old limits.
            m_retainedRecords.push_back(std::make_unique<DatapointProperties>(*record));
            dataPoint->setDatapointProperties(m_retainedRecords.back().get());
        }
    }
}

QVector<IMetaDataPoint *> Node::levelList(const QVector<QSet<int>> &keys, int accessLevel) const
{
    QVector<IMetaDataPoint *> dataPoints;
    // A level outside the key list, or an inactive node, gives an empty list. The order follows
    // the set's hashing, not the menu's.
    if (!m_active || accessLevel < 0 || accessLevel >= keys.size())
        return dataPoints;
    const QSet<int> &levelKeys = keys.at(accessLevel);
    dataPoints.reserve(levelKeys.size());
    for (int key : levelKeys) {
        if (MetaDataPoint *dataPoint = m_pool.value(key))
            dataPoints.append(dataPoint);
    }
    return dataPoints;
}

QVector<IMetaDataPoint *> Node::getParameters(int accessLevel)
{
    return levelList(m_parameterKeys, accessLevel);
}

QVector<IMetaDataPoint *> Node::getSignals(int accessLevel)
{
    return levelList(m_signalKeys, accessLevel);
}

QVector<IMetaDataPoint *> Node::getCounters(int accessLevel)
{
    return levelList(m_counterKeys, accessLevel);
}

// --- Dynamic menus ----------------------------------------------------------

QVector<IMetaDataPoint *> Node::listedDataPoints(const std::vector<DatapointProperties> &records) const
{
    // The set drops duplicate records, and the order of the result is the set's, not the menu's.
    QSet<int> keys;
    for (const DatapointProperties &record : records) {
        if (dictionaryEntry(record.objectIndex, record.subIndex))
            keys.insert(dataPointKey(record.objectIndex, record.subIndex));
    }
    // Only what is in the pool already: a menu makes no datapoints here.
    QVector<IMetaDataPoint *> dataPoints;
    for (int key : qAsConst(keys)) {
        if (MetaDataPoint *dataPoint = m_pool.value(key))
            dataPoints.append(dataPoint);
    }
    return dataPoints;
}

QVector<IMetaDataPoint *> Node::getDynamicMenu18()
{
    if (!m_active || !m_dynamicMenuHandler)
        return {};
    return listedDataPoints(m_dynamicMenuHandler->getDynamicMenu18Descriptors());
}

QVector<IMetaDataPoint *> Node::getDynamicMenu17()
{
    if (!m_active || !m_dynamicMenuHandler)
        return {};
    return listedDataPoints(m_dynamicMenuHandler->getDynamicMenu17Descriptors());
}

QVector<IMetaDataPoint *> Node::getInputTestDataPoints()
{
    if (!m_active || !m_dynamicMenuHandler)
        return {};
    return listedDataPoints(m_dynamicMenuHandler->getInputTestDescriptors());
}

// Unlike menus 18 and 17, menu 16 returns the raw records rather than datapoints, and it does not
// check m_active.
std::vector<DatapointProperties> Node::getDynamicMenu16()
{
    return m_dynamicMenuHandler ? m_dynamicMenuHandler->getDynamicMenu16Descriptors()
                                : std::vector<DatapointProperties>();
}

std::vector<OutputTestDescriptor> Node::getOutputTestRecords()
{
    return m_dynamicMenuHandler ? m_dynamicMenuHandler->getOutputTestDescriptors()
                                : std::vector<OutputTestDescriptor>();
}

// --- Function units ---------------------------------------------------------

QVector<uint32_t> Node::getHiddenFunctionGroups() const
{
    // Variant and subtype 0: the packed type is the group id.
    QVector<uint32_t> hidden {0x0208, 0x0202, 0x0203, 0x0204};
    // Node 1 hides one group more, and so do device families 0x19 and 0x1B.
    if (getNodeId() == 1)
        hidden.append(0x0206);
    const uint8_t family = getDeviceTypeHigh();
    if (family == 0x19 || family == 0x1B)
        hidden.append(0x0205);
    return hidden;
}

// A null unit is ignored. Units added here are deleted by the node's destructor.
void Node::addFunctionUnit(FunctionUnit *functionUnit)
{
    if (functionUnit)
        m_functionUnits.append(functionUnit);
}

// A unit added twice appears once, in the order of its first addition. Hidden groups are matched
// against the full packed type, so a hidden id with a non-zero variant or subtype is still shown.
QList<FunctionUnit *> Node::getFunctionUnits(bool includeHidden)
{
    QList<FunctionUnit *> units;
    if (!m_active)
        return units;
    const QVector<uint32_t> hidden = getHiddenFunctionGroups();
    QSet<FunctionUnit *> seen;
    for (FunctionUnit *unit : qAsConst(m_functionUnits)) {
        if (seen.contains(unit))
            continue;
        seen.insert(unit);
        if (includeHidden || !hidden.contains(unit->getFunctionGroupType()))
            units.append(unit);
    }
    return units;
}

QList<FunctionUnit *> Node::getZoneFunctionUnits(bool includeType1, bool includeCH, bool includeDHW,
                                                 bool includeDHWPrimary)
{
    // Zones of subtype 1, heating subtypes and hot-water subtypes are included by their own flags.
    // A DhwPrimary unit is included by the last flag alone, whatever its subtype.
    return filtered(getFunctionUnits(false), [=](FunctionUnit *unit) {
        const uint32_t type = unit->getFunctionGroupType();
        const uint8_t subtype = subtypeOf(type);
        if (idOf(type) == FunctionGroupId::Zone)
            return (subtype == 1 && includeType1) || (isCHZone(subtype) && includeCH)
                || (isDHWZone(subtype) && includeDHW);
        return idOf(type) == FunctionGroupId::DhwPrimary && includeDHWPrimary;
    });
}

QList<FunctionUnit *> Node::getDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable)
{
    // The hot-water units are the primary ones, plus the hot-water zones if asked.
    // onlyBoostCapable keeps only those that implement IDHWFunctionUnit and report boost
    // capability.
    const QList<FunctionUnit *> units = getZoneFunctionUnits(false, false, includeDHWZones, true);
    if (!onlyBoostCapable)
        return units;
    return filtered(units, [](FunctionUnit *unit) {
        auto *hotWater = dynamic_cast<IDHWFunctionUnit *>(unit);
        return hotWater && hotWater->isBoostCapable();
    });
}

QList<FunctionUnit *> Node::getProducerFunctionUnits()
{
    return filtered(getFunctionUnits(false), [](FunctionUnit *unit) {
        const uint32_t type = unit->getFunctionGroupType();
        // Only variant 1 counts as a producer here; other variants of the producer group end up
        // among the generic units.
        return idOf(type) == FunctionGroupId::Producer && variantOf(type) == 1;
    });
}

QList<FunctionUnit *> Node::getOutdoorSensorFunctionUnits()
{
    return filtered(getFunctionUnits(false),
                    [](FunctionUnit *unit) { return idOf(unit->getFunctionGroupType()) == OutdoorSensorGroup; });
}

QList<FunctionUnit *> Node::getGenericFunctionUnits(bool includeHidden)
{
    // The generic units are the visible units minus the zones of known subtypes, hot-water
    // primaries, variant-1 producers and outdoor sensors. The special lists never hold hidden
    // units, so includeHidden adds every hidden unit.
    QSet<FunctionUnit *> special;
    for (const QList<FunctionUnit *> &units :
         {getZoneFunctionUnits(true, true, true, false), getDHWFunctionUnits(false, false),
          getProducerFunctionUnits(), getOutdoorSensorFunctionUnits()}) {
        for (FunctionUnit *unit : units)
            special.insert(unit);
    }
    return filtered(getFunctionUnits(includeHidden), [&special](FunctionUnit *unit) { return !special.contains(unit); });
}

QList<FunctionUnit *> Node::getFunctionUnitsByType(uint16_t id, int variant, int subtype)
{
    return filtered(getFunctionUnits(false), [=](FunctionUnit *unit) {
        const uint32_t type = unit->getFunctionGroupType();
        // A negative variant or subtype matches any value, so (OutdoorSensorGroup, -1, -1) gives
        // every unit of that group.
        return idOf(type) == id && (variant < 0 || variantOf(type) == variant)
            && (subtype < 0 || subtypeOf(type) == subtype);
    });
}

FunctionUnit *Node::getFunctionUnitByType(uint16_t id, int variant, int subtype)
{
    const QList<FunctionUnit *> units = getFunctionUnitsByType(id, variant, subtype);
    // This returns the first match in order of addition, or null.
    return units.isEmpty() ? nullptr : units.first();
}

FunctionUnit *Node::getFunctionUnit(uint16_t id, int subIndex, int variant, int subtype)
{
    // The sub-index is compared exactly here, with no translation of negative values as in the
    // pool lookups.
    for (FunctionUnit *unit : getFunctionUnitsByType(id, variant, subtype)) {
        if (unit->getSubIndex() == subIndex)
            return unit;
    }
    return nullptr;
}
