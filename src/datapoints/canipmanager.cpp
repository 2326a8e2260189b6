/*
 * Connects the application to the CANIP bus through one lazily created manager. The manager owns
 * the bus query objects and registers itself with CANIPMessageHandler to receive replies and
 * refusals. Incoming payloads enter canIpMessageHandler, which picks a CANIPConversions decoder by
 * conversion type and emits the matching typed signal. Outgoing writes check the conversion,
 * encode the value and hand the bytes to the message handler. Pending get-list items sit in a
 * sorted set and go out in batches, one at a time, each guarded by a single-shot timer that either
 * completion or expiry ends before the next batch. The current node and sub-index follow the zone
 * discovery and fill in the overloads that take no node.
 */
#include "datapoints/canipmanager.h"

#include "bus/busqueryhandler.h"
#include "bus/busqueryzuvv2.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canip_kvoconversion.h"
#include "datapoints/canipconversions.h"
#include "datapoints/datapointmanager.h"
#include "datapoints/izonediscovery.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"

#include <QTimer>

#include <algorithm>
#include <tuple>

namespace {

// A current node equal to this value makes the checking overloads send nothing.
constexpr quint8 kNoCurrentNode = 0xFF;
constexpr quint32 kDefaultPeriod = 10;
// Passed to each subscription request as the update count.
constexpr quint16 kEndlessUpdates = 0xFFFF;
// Quality-of-service value for each get-list request.
constexpr quint8 kGetListQos = 20;

// Get-list items are compared field by field in this sequence. The set therefore keeps one entry
// per node, object, sub-index and conversion, sorted by node first.
auto tied(const CANIPManager::GetListItem &item)
{
    return std::tie(item.nodeId, item.objectIdx, item.subIdx, item.conversion);
}

// The cache's converted record of the datapoint, copied out when asked for.
bool availableInCache(quint8 node, quint16 index, quint8 subIdx, DataPointData *properties)
{
    // The record is looked up even when properties is null, because availability comes from it.
    const DataPointData found = DataPointManager::instance()->getDataPointProperties(dataPoint{node, index, subIdx});
    if (properties)
        *properties = found;
    return found.isAvailable();
}

// Deleted at process exit, or earlier by resetForTesting.
std::unique_ptr<CANIPManager> &managerInstance()
{
    // A function-local static, so the holder is constructed on first use.
    static std::unique_ptr<CANIPManager> manager;
    return manager;
}

} // namespace

CANIPManager *CANIPManager::instance()
{
    std::unique_ptr<CANIPManager> &manager = managerInstance();
    // Created on the first call. After resetForTesting, the next call builds a new manager, which
    // registers itself with the message handler again.
    if (!manager)
        manager.reset(new CANIPManager());
    return manager.get();
}

void CANIPManager::resetForTesting()
{
    managerInstance().reset();
}

bool CANIPManager::GetListItem::operator==(const GetListItem &other) const
{
    return tied(*this) == tied(other);
}

bool CANIPManager::GetListItem::operator<(const GetListItem &other) const
{
    return tied(*this) < tied(other);
}

// m_kvoConversion is given m_busQueryHandler's pointer, so m_busQueryHandler must be declared
// before m_kvoConversion for it to be built first.
CANIPManager::CANIPManager()
    : QObject(nullptr)
    , m_siblingExecution(std::make_unique<BusQueryZUVV2>())
    , m_busQueryHandler(std::make_unique<BusQueryHandler>(1, 0))
    , m_kvoConversion(std::make_unique<CANIP_KvoConversion>(m_busQueryHandler.get()))
    , m_getListTimer(new QTimer(this))
{
    // The handler gets the sibling execution object by raw pointer, and this manager keeps
    // ownership of it.
    m_busQueryHandler->setBusQuery(m_siblingExecution.get());
    // Single-shot, so each get-list batch gets one timeout and the timer stays idle until the next
    // batch starts it; as a child of this QObject, it is deleted with the manager.
    m_getListTimer->setSingleShot(true);
    m_getListTimer->setInterval(kGetListTimeoutMs);
    connect(m_getListTimer, SIGNAL(timeout()), this, SLOT(timeGetListRequestExpired()));
    // Replies and refusals come here, whoever obtained the handler first.
    CANIPMessageHandler::instance()->setConversionManager(this);
}

CANIPManager::~CANIPManager() = default;

// Puts this manager back as the conversion manager if another object has taken that place, then
// returns the handler. Most sends below go through here so that replies keep arriving at this
// instance.
CANIPMessageHandler *CANIPManager::messageHandler()
{
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();
    if (handler->conversionManager() != this)
        handler->setConversionManager(this);
    return handler;
}

void CANIPManager::setZoneDiscovery(IZoneDiscovery *zoneDiscovery)
{
    // The previous discovery's signals are cut first, so a replaced discovery can no longer move
    // the current node.
    if (m_zoneDiscoveryObject)
        disconnect(m_zoneDiscoveryObject, nullptr, this, nullptr);
    // The string-based connect needs a QObject; a discovery that is not one, or a null one, leaves
    // the manager with no discovery.
    m_zoneDiscoveryObject = dynamic_cast<QObject *>(zoneDiscovery);
    m_zoneDiscovery = m_zoneDiscoveryObject ? zoneDiscovery : nullptr;
    if (!m_zoneDiscovery)
        return;
    connect(m_zoneDiscoveryObject, SIGNAL(currentNodeIdChanged(quint8)), this, SLOT(setCurrentNodeId(quint8)));
    connect(m_zoneDiscoveryObject, SIGNAL(currentSubIdxChanged(quint8)), this, SLOT(setCurrentSubIdx(quint8)));
    // The zone may be known already when the discovery is handed in.
    if (m_zoneDiscovery->getCurrentNodeId() != m_currentNodeId)
        setCurrentNodeId(m_zoneDiscovery->getCurrentNodeId());
    if (m_zoneDiscovery->getCurrentSubIdx() != m_currentSubIdx)
        setCurrentSubIdx(m_zoneDiscovery->getCurrentSubIdx());
}

// Answers null unless setZoneDiscovery accepted a QObject-based discovery.
IZoneDiscovery *CANIPManager::zoneDiscovery() const
{
    return m_zoneDiscoveryObject ? m_zoneDiscovery : nullptr;
}

// Both copies are updated, so mappers made from now on and the overloads here that take no node
// use the same node.
void CANIPManager::setCurrentNodeId(quint8 nodeId)
{
    LOGF(LogLevel::Error, "new nodeID: %d", nodeId);
    m_kvoConversion->setCurrentNodeId(nodeId);
    m_currentNodeId = nodeId;
}

// Kept in step with the conversion object, as the node id is.
void CANIPManager::setCurrentSubIdx(quint8 subIdx)
{
    LOGF(LogLevel::Error, "new subIdx: %d", subIdx);
    m_kvoConversion->setCurrentSubIdx(subIdx);
    m_currentSubIdx = subIdx;
}

void CANIPManager::canIpMessageHandler(ConversionEnumType conversion, quint8 nodeId, quint16 index, quint8 subIdx,
                                       const QByteArray &payload)
{
    // Each conversion type has one decoder. CONVERSION_BYTE_ARRAY passes the payload through
    // untouched, and any type not listed here is logged with its object index and dropped.
    switch (conversion) {
    case CONVERSION_ZONE_DISCOVERY:
        canIPZoneDiscovery(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_TIME:
        canIPTimeConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_DIRECT:
        canIPDirectConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_NONE:
        canIPNoConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_USER_DOUBLE:
        canIPUserConversionDouble(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_USER_INT:
        canIPUserConversionInt(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_DAY_SCHEDULE:
        canIPDayConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_ERROR_PARAM:
        canIPKvoErrorParamConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_CUSTOM_ERROR_PARAM:
        canIPKvoCustomErrorParamConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_NOTIFICATIONS:
        canIPKvoNotificationsConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_BYTE_ARRAY:
        emit canIPByteArrayConversionReady(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_ZONE_LINKED_ROOM_UNIT:
        canIPZoneLinkedRoomUnitConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_STRING:
        canIPStringConversion(nodeId, index, subIdx, payload);
        break;
    case CONVERSION_PRODUCER_MANAGER_STATUS:
        canIPProducerManagerStatusBitfieldConversion(nodeId, index, subIdx, payload);
        break;
    default:
        LOGF(LogLevel::Error, "---- ONBEKENDE MESSAGE [0x%x]", index);
        break;
    }
}

void CANIPManager::canIpErrorHandler(quint16 index, quint8 subIdx)
{
    // Refusals carry no node, so listeners get only the object index and sub-index.
    emit canIpError(index, subIdx);
}

void CANIPManager::canIPZoneDiscovery(quint8, quint16, quint8, const QByteArray &payload)
{
    // The ready signal goes out whether or not a discovery took the list.
    if (IZoneDiscovery *zones = zoneDiscovery())
        zones->fillList(payload);
    else
        LOGF(LogLevel::Warning, "No zone discovery to take the zone list");
    emit canIPZoneDiscoveryReady();
}

void CANIPManager::canIPTimeConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    emit canIPTimeConversionReady(nodeId, index, subIdx, CANIPConversions::toTimeOfDay(payload));
}

void CANIPManager::canIPDirectConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    // An empty payload gives 0. canIPNoConversion decodes the same way and differs only in the
    // signal it emits.
    emit canIPDirectConversionReady(nodeId, index, subIdx, CANIPConversions::firstByte(payload));
}

void CANIPManager::canIPNoConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    emit canIPNoConversionReady(nodeId, index, subIdx, CANIPConversions::firstByte(payload));
}

void CANIPManager::canIPNoConversionVector(quint8, quint16, quint8, const QByteArray &)
{}

// The dictionary supplies the data type, and getGain's result tells whether the entry is numeric
// and which gain applies; CANIPConversions then reads the bytes. Example: an I16 entry with gain
// 0.5 and payload 0x64 0x00 gives 50.0.
double CANIPManager::convertToUserType(quint16 index, quint8 subIdx, const QByteArray &payload)
{
    ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    const uint32_t dataType = dictionary->getDataType(index, subIdx);
    double gain = 1.0;
    const bool numeric = dictionary->getGain(gain, index, subIdx);
    return CANIPConversions::convertToUserType(payload, dataType, numeric, gain);
}

void CANIPManager::canIPUserConversionDouble(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    emit canIPUserConversionReady(nodeId, index, subIdx, convertToUserType(index, subIdx, payload));
}

void CANIPManager::canIPUserConversionInt(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    // The scaled double is truncated toward zero and held within int range, so 7.9 arrives as 7.
    emit canIPIntConversionReady(nodeId, index, subIdx,
                                 CANIPConversions::toUserInt(convertToUserType(index, subIdx, payload)));
}

void CANIPManager::canIPDayConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    DaySchedule schedule;
    // Any length but 19 bytes is logged and nothing is emitted, so listeners only ever get whole
    // schedules.
    if (!CANIPConversions::toDaySchedule(schedule, payload)) {
        LOGF(LogLevel::Error, "--- DE PAYLOAD SIZE = [%d]", payload.size());
        return;
    }
    emit canIPDayConversionReady(nodeId, index, subIdx, schedule);
}

void CANIPManager::canIPKvoErrorParamConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    emit canIPKvoErrorParamConversionReady(nodeId, index, subIdx, CANIPConversions::toErrorParam(payload));
}

void CANIPManager::canIPKvoCustomErrorParamConversion(quint8 nodeId, quint16 index, quint8 subIdx,
                                                      const QByteArray &payload)
{
    emit canIPKvoCustomErrorParamConversionReady(nodeId, index, subIdx, CANIPConversions::toCustomErrorParam(payload));
}

void CANIPManager::canIPKvoNotificationsConversion(quint8 nodeId, quint16 index, quint8 subIdx,
                                                   const QByteArray &payload)
{
    emit canIPKvoNotificationsArrayReady(nodeId, index, subIdx, CANIPConversions::toNotifications(payload));
}

void CANIPManager::canIPByteArrayConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    emit canIPByteArrayConversionReady(nodeId, index, subIdx, payload);
}

void CANIPManager::canIPZoneLinkedRoomUnitConversion(quint8 nodeId, quint16 index, quint8 subIdx,
                                                     const QByteArray &payload)
{
    // A payload shorter than the type is logged and dropped instead of emitting this zero.
    ZoneLinkedRoomUnit value = 0;
    if (!CANIPConversions::toZoneLinkedRoomUnit(value, payload)) {
        LOGF(LogLevel::Error, "Linked room unit of %d bytes from node %d, Object 0x%x, subIndex %d is dropped",
             payload.size(), nodeId, index, subIdx);
        return;
    }
    emit canIPZoneLinkedRoomUnitConversionReady(nodeId, index, subIdx, value);
}

void CANIPManager::canIPStringConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    emit canIPStringConversionReady(nodeId, index, subIdx, CANIPConversions::toText(payload));
}

void CANIPManager::canIPProducerManagerStatusBitfieldConversion(quint8 nodeId, quint16 index, quint8 subIdx,
                                                                const QByteArray &payload)
{
    producerManagerStatusBitfield status;
    // An empty payload emits nothing and logs nothing.
    if (CANIPConversions::toProducerManagerStatus(status, payload))
        emit canIPProducerManagerStatusConversionReady(nodeId, index, subIdx, status);
}

void CANIPManager::subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                     quint8 qos, quint32 period)
{
    // The sixth argument is 0 here, 1 in subscribeOnChange and 2 in subscribeMode2; the requested
    // period comes before kDefaultPeriod.
    messageHandler()->sendSubscribeRequest(conversion, node, index, subIdx, qos, 0, kEndlessUpdates, period,
                                           kDefaultPeriod, 0);
}

void CANIPManager::subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                     quint8 qos)
{
    subscribePeriodic(conversion, node, index, subIdx, qos, kDefaultPeriod);
}

void CANIPManager::subscribePeriodic(ConversionEnumType conversion, quint16 index, quint8 subIdx, quint8 qos)
{
    // With no zone chosen, the call sends nothing.
    if (m_currentNodeId == kNoCurrentNode)
        return;
    subscribePeriodic(conversion, m_currentNodeId, index, subIdx, qos, kDefaultPeriod);
}

void CANIPManager::subscribePeriodic(ConversionEnumType conversion, quint16 index, quint8 qos)
{
    // Example: with current node 3 and sub-index 1, subscribePeriodic(c, 0x2000, q) goes to node
    // 3, object 0x2000, sub-index 1, with period 10.
    if (m_currentNodeId == kNoCurrentNode)
        return;
    subscribePeriodic(conversion, m_currentNodeId, index, m_currentSubIdx, qos, kDefaultPeriod);
}

void CANIPManager::subscribeOnChange(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                     quint8 qos)
{
    // On-change subscriptions pass zero for both period arguments.
    messageHandler()->sendSubscribeRequest(conversion, node, index, subIdx, qos, 1, kEndlessUpdates, 0, 0, 0);
}

void CANIPManager::subscribeOnChange(ConversionEnumType conversion, quint16 index, quint8 qos)
{
    if (m_currentNodeId == kNoCurrentNode)
        return;
    subscribeOnChange(conversion, m_currentNodeId, index, m_currentSubIdx, qos);
}

void CANIPManager::subscribeMode2(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos)
{
    messageHandler()->sendSubscribeRequest(conversion, node, index, subIdx, qos, 2, kEndlessUpdates, kDefaultPeriod,
                                           kDefaultPeriod, 0);
}

void CANIPManager::subscribeMode2(ConversionEnumType conversion, quint16 index, quint8 qos)
{
    // Uses the current node and sub-index as they stand.
    subscribeMode2(conversion, m_currentNodeId, index, m_currentSubIdx, qos);
}

void CANIPManager::unsubscribe(quint8 node, quint16 index, quint8 subIdx, quint8 qos)
{
    messageHandler()->unsubscribe(node, index, subIdx, qos);
}

void CANIPManager::unsubscribe(quint16 index, quint8 qos)
{
    unsubscribe(m_currentNodeId, index, m_currentSubIdx, qos);
}

void CANIPManager::unsubscribe(quint16 index, quint8 subIdx, quint8 qos)
{
    unsubscribe(m_currentNodeId, index, subIdx, qos);
}

void CANIPManager::unsubscribeAll()
{
    messageHandler()->unsubscribeAll();
}

void CANIPManager::requestValueIfAvailable(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                           quint8 qos, DataPointData *properties)
{
    // properties is filled even when the datapoint is unavailable. The read goes out only for an
    // available datapoint, with no callback.
    if (availableInCache(node, index, subIdx, properties))
        messageHandler()->sendReadRequest(conversion, node, index, subIdx, qos, nullptr, "");
}

void CANIPManager::requestValueIfAvailable(ConversionEnumType conversion, quint16 index, quint8 qos,
                                           DataPointData *properties)
{
    requestValueIfAvailable(conversion, m_currentNodeId, index, m_currentSubIdx, qos, properties);
}

void CANIPManager::requestValueIfAvailableBlocking(ConversionEnumType conversion, quint8 node, quint16 index,
                                                   quint8 subIdx, quint8 qos, DataPointData *properties)
{
    // The blocking read is asked of the handler directly, without the re-registration that
    // messageHandler makes.
    if (availableInCache(node, index, subIdx, properties))
        CANIPMessageHandler::instance()->readBlocking(conversion, node, index, subIdx, qos);
}

bool CANIPManager::encodes(ConversionEnumType conversion, std::initializer_list<ConversionEnumType> expected,
                           quint16 index, quint8 subIdx)
{
    // Each write names the conversions it can encode, and any other conversion is refused here
    // before bytes are built.
    if (std::find(expected.begin(), expected.end(), conversion) != expected.end())
        return true;
    // Sending the write without a value would change the datapoint to
    // something nobody asked for.
    LOGF(LogLevel::Error, "Conversion %d cannot encode a write of Object 0x%x, subIndex %d; not sent", int(conversion),
         index, subIdx);
    return false;
}

void CANIPManager::writeBytes(quint8 node, quint16 index, quint8 subIdx, quint8 function, quint8 qos,
                              const QByteArray &value)
{
    // The QByteArray is copied into the byte vector that sendSetRequest takes.
    messageHandler()->sendSetRequest(node, index, subIdx, function, qos,
                                     std::vector<uint8_t>(value.begin(), value.end()));
}

void CANIPManager::writeDatapoint(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                                  const quint32 *value)
{
    if (!encodes(conversion, {CONVERSION_ZONE_LINKED_ROOM_UNIT}, index, subIdx))
        return;
    // A null value is refused after the conversion check, so a wrong conversion is reported first.
    if (!value) {
        LOGF(LogLevel::Error, "No value to write to Object 0x%x, subIndex %d", index, subIdx);
        return;
    }
    // Four bytes, least significant first: 0x00000102 goes out as 0x02 0x01 0x00 0x00.
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE, qos, CANIPConversions::fromInteger(*value, 4));
}

void CANIPManager::writeDatapoint(quint16 index, quint8 qos, const quint32 *value)
{
    writeDatapoint(CONVERSION_ZONE_LINKED_ROOM_UNIT, m_currentNodeId, index, m_currentSubIdx, qos, value);
}

void CANIPManager::writeZoneLinkedRoomUnit(quint8 node, quint16 index, quint8 subIdx, quint8 qos, const quint32 *value)
{
    writeDatapoint(CONVERSION_ZONE_LINKED_ROOM_UNIT, node, index, subIdx, qos, value);
}

void CANIPManager::writeDatapointTime(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                      quint8 qos, const KVODate &value)
{
    if (!encodes(conversion, {CONVERSION_TIME, CONVERSION_TIME_PREFIXED}, index, subIdx))
        return;
    // CONVERSION_TIME_PREFIXED puts the two prefix bytes in front of the six time bytes.
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE, qos,
               CANIPConversions::fromTimeOfDay(value, conversion == CONVERSION_TIME_PREFIXED));
}

void CANIPManager::writeDatapointTime(quint16 index, quint8 qos, const KVODate &value)
{
    writeDatapointTime(CONVERSION_TIME, m_currentNodeId, index, m_currentSubIdx, qos, value);
}

void CANIPManager::writeDatapointDaySchedule(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                             quint8 qos, const DaySchedule &value)
{
    if (!encodes(conversion, {CONVERSION_DAY_SCHEDULE}, index, subIdx))
        return;
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE, qos, CANIPConversions::fromDaySchedule(value));
}

void CANIPManager::writeDatapointDaySchedule(quint16 index, quint8 qos, const DaySchedule &value)
{
    writeDatapointDaySchedule(CONVERSION_DAY_SCHEDULE, m_currentNodeId, index, m_currentSubIdx, qos, value);
}

void CANIPManager::writeDatapointString(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                                        quint8 qos, const QString &value)
{
    if (!encodes(conversion, {CONVERSION_STRING}, index, subIdx))
        return;
    // Goes out through sendWrite with the Latin-1 bytes as they are; characters outside Latin-1
    // become question marks.
    messageHandler()->sendWrite(node, index, subIdx, CANIP_FUNCTION_WRITE, qos, CANIPConversions::fromText(value));
}

void CANIPManager::writeDatapointString(quint8 node, quint16 index, quint8 subIdx, quint8 qos, const QString &value)
{
    writeDatapointString(CONVERSION_STRING, node, index, subIdx, qos, value);
}

void CANIPManager::writeDatapointByte(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint8 value)
{
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE, qos, CANIPConversions::fromInteger(value, 1));
}

void CANIPManager::writeTimeOfDay(quint8 node, quint16 index, quint8 subIdx, quint8 qos, const KVODate &value)
{
    // Unlike writeDatapointTime, this uses the write function without response and never the
    // prefixed form.
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE_NO_RESP, qos, CANIPConversions::fromTimeOfDay(value, false));
}

void CANIPManager::writeUint8(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint8 value)
{
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE_NO_RESP, qos, CANIPConversions::fromInteger(value, 1));
}

void CANIPManager::writeInt16(quint8 node, quint16 index, quint8 subIdx, quint8 qos, qint16 value)
{
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE and goes out as 0xFE 0xFF.
    messageHandler()->sendWrite(node, index, subIdx, CANIP_FUNCTION_WRITE_NO_RESP, qos,
                                CANIPConversions::fromInteger(quint16(value), 2));
}

void CANIPManager::writeUint16(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint16 value)
{
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE_NO_RESP, qos, CANIPConversions::fromInteger(value, 2));
}

void CANIPManager::writeUint32(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint32 value)
{
    writeBytes(node, index, subIdx, CANIP_FUNCTION_WRITE_NO_RESP, qos, CANIPConversions::fromInteger(value, 4));
}

void CANIPManager::addGetListItems(const GetListItems &items)
{
    // The set drops items already pending with the same node, object, sub-index and conversion.
    // Sending starts at once unless a batch is still outstanding.
    m_getListItems.insert(items.begin(), items.end());
    sendGetListRequests();
}

void CANIPManager::sendGetListRequests()
{
    // Only one batch is out at a time; a running timer means the last batch has neither completed
    // nor expired.
    if (m_getListItems.empty() || m_getListTimer->isActive())
        return;
    QVector<CANIPGetListItem> addresses;
    // Items are taken in set order, up to kMaxGetListItems, and stay pending until a reply for
    // them arrives; the rest wait for a later batch.
    for (const GetListItem &item : m_getListItems) {
        if (addresses.size() >= kMaxGetListItems)
            break;
        addresses.append({0, item.nodeId, item.objectIdx, item.subIdx});
    }
    // Started before the send, so a completion that arrives during the send finds the timer
    // running and stops it.
    m_getListTimer->start();
    messageHandler()->sendGetListRequest(addresses, kGetListQos);
}

void CANIPManager::canIpMessageHandlerHandleGetListItem(CanIp2Function function, quint8 nodeId, quint16 index,
                                                        quint8 subIdx, const QByteArray &payload)
{
    // Matches on address only. If the same address is pending with several conversions, the one
    // first in set order, with the lowest conversion, takes the reply and the others stay pending.
    const auto found = std::find_if(m_getListItems.begin(), m_getListItems.end(), [&](const GetListItem &item) {
        return item.nodeId == nodeId && item.objectIdx == index && item.subIdx == subIdx;
    });
    if (found == m_getListItems.end()) {
        LOGF(LogLevel::Warning,
             "Item (node %d, object 0x%x, subindex %d) could not be found in requestlist, payload is dropped", nodeId,
             index, subIdx);
        return;
    }
    // No longer pending before its value goes out, so that a listener may
    // ask for it again.
    const GetListItem item = *found;
    m_getListItems.erase(found);
    // A read error or an unknown function also removes the item, so it is not asked for again.
    switch (function) {
    case CANIP_FUNCTION_READ_RESP:
        canIpMessageHandler(item.conversion, nodeId, index, subIdx, payload);
        break;
    case CANIP_FUNCTION_READ_ERROR:
        LOGF(LogLevel::Warning, "Read Error for: node %d, Object 0x%x, subIndex %d, With SDO code: %s", nodeId, index,
             subIdx, payload.toHex().constData());
        break;
    default:
        LOGF(LogLevel::Warning, "Received not supported function (%d)", int(function));
        break;
    }
}

void CANIPManager::canIpMessageHandlerCompletedGetListItem()
{
    // The next batch goes out either way, and items this batch left unanswered are still in the
    // set, so they are sent again.
    if (m_getListTimer->isActive())
        m_getListTimer->stop();
    else
        LOGF(LogLevel::Warning, "A Complete getList is triggered but the the timer was already expired.");
    sendGetListRequests();
}

void CANIPManager::timeGetListRequestExpired()
{
    // Also when called directly: the request counts as lost.
    m_getListTimer->stop();
    LOGF(LogLevel::Warning, "The GetLitRequest is not handled within the defined time. Perform a retry.");
    // The retry starts with the same leading items if they are still unanswered.
    sendGetListRequests();
}
