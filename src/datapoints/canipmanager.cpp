#include "datapoints/canipmanager.h"

#include "bus/busqueryhandler.h"
#include "datapoints/canip_kvoconversion.h"
#include "datapoints/canipconversions.h"
#include "datapoints/izonediscovery.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"

namespace {

// Deleted at process exit, or earlier by resetForTesting.
std::unique_ptr<CANIPManager> &registry()
{
    static std::unique_ptr<CANIPManager> manager;
    return manager;
}

} // namespace

CANIPManager *CANIPManager::instance()
{
    std::unique_ptr<CANIPManager> &manager = registry();
    if (!manager)
        manager.reset(new CANIPManager());
    return manager.get();
}

void CANIPManager::resetForTesting()
{
    registry().reset();
}

CANIPManager::CANIPManager()
    : QObject(nullptr)
    , m_busQueryHandler(std::make_unique<BusQueryHandler>(1, 0))
    , m_kvoConversion(std::make_unique<CANIP_KvoConversion>(m_busQueryHandler.get()))
{
}

CANIPManager::~CANIPManager() = default;

void CANIPManager::setZoneDiscovery(IZoneDiscovery *zoneDiscovery)
{
    m_zoneDiscoveryObject = dynamic_cast<QObject *>(zoneDiscovery);
    m_zoneDiscovery = m_zoneDiscoveryObject ? zoneDiscovery : nullptr;
}

IZoneDiscovery *CANIPManager::zoneDiscovery() const
{
    return m_zoneDiscoveryObject ? m_zoneDiscovery : nullptr;
}

void CANIPManager::setCurrentNodeId(quint8 nodeId)
{
    LOGF(LogLevel::Error, "new nodeID: %d", nodeId);
    m_kvoConversion->setCurrentNodeId(nodeId);
    m_currentNodeId = nodeId;
}

void CANIPManager::setCurrentSubIdx(quint8 subIdx)
{
    LOGF(LogLevel::Error, "new subIdx: %d", subIdx);
    m_kvoConversion->setCurrentSubIdx(subIdx);
    m_currentSubIdx = subIdx;
}

void CANIPManager::canIpMessageHandler(ConversionEnumType conversion, quint8 nodeId, quint16 index, quint8 subIdx,
                                       const QByteArray &payload)
{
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
    emit canIpError(index, subIdx);
}

void CANIPManager::canIPZoneDiscovery(quint8, quint16, quint8, const QByteArray &payload)
{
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
    emit canIPDirectConversionReady(nodeId, index, subIdx, CANIPConversions::firstByte(payload));
}

void CANIPManager::canIPNoConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    emit canIPNoConversionReady(nodeId, index, subIdx, CANIPConversions::firstByte(payload));
}

void CANIPManager::canIPNoConversionVector(quint8, quint16, quint8, const QByteArray &)
{
}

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
    emit canIPIntConversionReady(nodeId, index, subIdx,
                                 CANIPConversions::toUserInt(convertToUserType(index, subIdx, payload)));
}

void CANIPManager::canIPDayConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload)
{
    DaySchedule schedule;
    if (!CANIPConversions::toDaySchedule(schedule, payload)) {
        LOGF(LogLevel::Error, "--- DE PAYLOAD SIZE = [%d]", payload.size());
        return;
    }
    emit canIPDayConversionReady(nodeId, index, subIdx, schedule);
}

void CANIPManager::canIPKvoErrorParamConversion(quint8 nodeId, quint16 index, quint8 subIdx,
                                                const QByteArray &payload)
{
    emit canIPKvoErrorParamConversionReady(nodeId, index, subIdx, CANIPConversions::toErrorParam(payload));
}

void CANIPManager::canIPKvoCustomErrorParamConversion(quint8 nodeId, quint16 index, quint8 subIdx,
                                                      const QByteArray &payload)
{
    emit canIPKvoCustomErrorParamConversionReady(nodeId, index, subIdx,
                                                 CANIPConversions::toCustomErrorParam(payload));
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
    if (CANIPConversions::toProducerManagerStatus(status, payload))
        emit canIPProducerManagerStatusConversionReady(nodeId, index, subIdx, status);
}
