/*
 * Caches the properties that appliances report for a fixed set of datapoints, filled by request
 * cycles bound to the zone discovery's current zone. The constructor expands kRegistrations into
 * m_registeredDataPoints and fills the node-1 list. On a changed zone, getDataPointsForCurrentZone
 * clears the cache and asks the active zone's node. replyDataPointProperties stores each reply,
 * then either schedules the node-1 request on m_nodeOneTimer or emits
 * DataPointPropertiesAvailable, whose slot subscribes to 0x371B and sends the
 * has-dynamic-properties event. A failed reply stops the cycle and starts m_retryTimer, which
 * re-enters the zone check; lookups read the registration flags first and the cache second.
 */
#include "datapoints/datapointmanager.h"

#include "bus/canipmessagehandler.h"
#include "bus/conversionenumtype.h"
#include "datapoints/canipmanager.h"
#include "datapoints/izonediscovery.h"
#include "dictionary/calculationhelper.h"
#include "dictionary/datapointpropertiesreply.h"
#include "foundation/logger.h"
#include "foundation/qttimer.h"

#include <QDBusPendingCallWatcher>
#include <QDataStream>

namespace {

// 0xFF has several roles here: the discovery's answer for an unknown node or sub-index, the
// placeholder sub-index of zone-bound registrations, and an argument of the query and subscribe
// calls.
constexpr uint8_t kUnknown = 0xFF;
constexpr uint8_t kNodeOne = 1;
// Lies outside the uint8_t range, so m_awaitedNode can never confuse it with a real node id.
constexpr int kNoNode = -1;
constexpr uint8_t kPropertiesQos = 0;
constexpr uint8_t kPreProductionQos = 20;
constexpr quint32 kPreProductionPeriod = 120;

// Registrations of the registered list: objects first..last, each at
// sub-indices firstSub..lastSub (0xFF: the active zone's), with the request
// flag. Two datapoints are registered twice; a request flag once set stays.
struct Registration
{
    uint16_t firstObject;
    uint16_t lastObject;
    uint8_t firstSub;
    uint8_t lastSub;
    bool request;
};

// Column names of the table: Ask marks a datapoint sent in the properties request, Known one never
// asked for that lookups report as available, and Zone the placeholder sub-index replaced by the
// active zone's sub-index.
constexpr bool Ask = true;
constexpr bool Known = false;
constexpr uint8_t Zone = 0xFF;

// clang-format off
constexpr Registration kRegistrations[] = {
    {0x1003, 0x1003, 0,    32,   Known},
    {0x2001, 0x2001, 2,    2,    Ask},
    {0x2001, 0x2001, 4,    4,    Ask},
    {0x2002, 0x2004, 0,    32,   Known},
    {0x200E, 0x200E, 0,    0,    Ask},
    {0x3006, 0x3006, 0,    0,    Ask},
    {0x3010, 0x3010, 0,    254,  Known},
    {0x3011, 0x3012, 0,    0,    Ask},
    {0x3016, 0x3016, 0,    0,    Ask},
    {0x301D, 0x301F, 0,    0,    Ask},
    {0x3023, 0x3023, 0,    0,    Known},
    {0x3023, 0x3023, 0,    0,    Ask},
    {0x303A, 0x303A, 0,    0,    Ask},
    {0x303F, 0x303F, 0,    254,  Known},
    {0x3043, 0x3043, 0,    0,    Ask},
    {0x3045, 0x3045, 0,    0,    Ask},
    {0x304A, 0x304D, 0,    0,    Ask},
    {0x3401, 0x3401, 0,    9,    Ask},
    {0x340A, 0x340A, Zone, Zone, Ask},
    {0x340C, 0x340D, 1,    6,    Ask},
    {0x340E, 0x340E, Zone, Zone, Ask},
    {0x3411, 0x3412, 1,    6,    Ask},
    {0x3413, 0x3413, Zone, Zone, Ask},
    {0x3414, 0x3414, 0,    9,    Ask},
    {0x3416, 0x3416, 0,    9,    Ask},
    {0x341F, 0x341F, Zone, Zone, Ask},
    {0x3420, 0x3420, Zone, Zone, Known},
    {0x3421, 0x3423, Zone, Zone, Ask},
    {0x3431, 0x344C, Zone, Zone, Known},
    {0x3451, 0x3451, Zone, Zone, Ask},
    {0x3455, 0x3455, Zone, Zone, Ask},
    {0x3458, 0x3458, Zone, Zone, Ask},
    {0x3459, 0x3459, 0,    1,    Ask},
    {0x346A, 0x346C, Zone, Zone, Ask},
    {0x3471, 0x3471, 0,    9,    Ask},
    {0x3506, 0x350C, Zone, Zone, Known},
    {0x363E, 0x3652, Zone, Zone, Known},
    {0x3653, 0x3655, Zone, Zone, Ask},
    {0x3660, 0x3661, Zone, Zone, Ask},
    {0x3660, 0x3660, Zone, Zone, Known},
    {0x371B, 0x371B, 0,    0,    Known},
    {0x3777, 0x3777, 0,    0,    Known},
    {0x400A, 0x400A, 1,    1,    Known},
    {0x400C, 0x400C, 0,    0,    Known},
    {0x500E, 0x500E, 0,    0,    Ask},
    {0x5013, 0x5013, 0,    0,    Ask},
    {0x5016, 0x5016, 0,    0,    Ask},
    {0x501E, 0x501E, 0,    0,    Ask},
    {0x5024, 0x5024, 0,    0,    Ask},
    {0x5039, 0x5039, 2,    2,    Ask},
    {0x5044, 0x5046, 0,    0,    Ask},
    {0x5048, 0x5048, 0,    0,    Ask},
    {0x50AA, 0x50AA, 0,    0,    Ask},
    {0x5401, 0x5401, Zone, Zone, Ask},
    {0x5404, 0x5404, Zone, Zone, Ask},
    {0x5405, 0x5405, 0,    9,    Ask},
    {0x5408, 0x5408, Zone, Zone, Ask},
    {0x5410, 0x5410, Zone, Zone, Ask},
    {0x5419, 0x5419, Zone, Zone, Ask},
    {0x541D, 0x541D, Zone, Zone, Ask},
    {0x542E, 0x542E, Zone, Zone, Ask},
    {0x5433, 0x5433, 0,    9,    Ask},
    {0x5434, 0x5434, 0,    254,  Known},
    {0x543C, 0x543C, 1,    3,    Ask},
    {0x5601, 0x5601, 0,    9,    Ask},
    {0x5606, 0x5606, 0,    9,    Ask},
    {0x5707, 0x5707, 0,    0,    Ask},
    {0x573C, 0x573D, 0,    0,    Known},
    {0x574C, 0x574C, 0,    0,    Known},
    {0x581A, 0x581A, 0,    0,    Known},
};
// clang-format on

// What node 1 is asked for when the active zone lives elsewhere.
constexpr dataPoint kNodeOneList[] = {
    {kNodeOne, 0x3006, 0}, {kNodeOne, 0x3011, 0}, {kNodeOne, 0x3012, 0}, {kNodeOne, 0x301E, 0}, {kNodeOne, 0x301F, 0},
    {kNodeOne, 0x3043, 0}, {kNodeOne, 0x304A, 0}, {kNodeOne, 0x304B, 0}, {kNodeOne, 0x304C, 0}, {kNodeOne, 0x304D, 0},
    {kNodeOne, 0x3653, 1}, {kNodeOne, 0x3654, 1}, {kNodeOne, 0x3655, 1}, {kNodeOne, 0x3660, 1}, {kNodeOne, 0x3661, 1},
    {kNodeOne, 0x5013, 0}, {kNodeOne, 0x5016, 0}, {kNodeOne, 0x5044, 0}, {kNodeOne, 0x5045, 0}, {kNodeOne, 0x5046, 0},
    {kNodeOne, 0x50AA, 0}, {kNodeOne, 0x5707, 0},
};

// Deleted at process exit, or earlier by resetForTesting.
std::unique_ptr<DataPointManager> &registry()
{
    static std::unique_ptr<DataPointManager> manager;
    return manager;
}

} // namespace

DataPointManager *DataPointManager::instance()
{
    std::unique_ptr<DataPointManager> &manager = registry();
    if (!manager)
        manager.reset(new DataPointManager());
    return manager.get();
}

void DataPointManager::resetForTesting()
{
    registry().reset();
}

DataPointManager::DataPointManager(QObject *parent, TimerFactory timers)
    : QObject(parent)
{
    const TimerFactory factory = QtTimer::orDefault(std::move(timers));
    m_retryTimer = factory();
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(kRetryDelayMs);
    // The retry callback is the zone check, not the request itself.
    m_retryTimer->setCallback([this] { getDataPointsForCurrentZone(); });
    m_nodeOneTimer = factory();
    m_nodeOneTimer->setSingleShot(true);
    // A zero interval defers the node-1 request to the timer, so it is not sent from inside
    // replyDataPointProperties, and endCycle can still cancel it before it fires.
    m_nodeOneTimer->setInterval(0);
    m_nodeOneTimer->setCallback([this] { requestNodeOne(); });

    // String-based connections are resolved at run time: a signature that does not match fails
    // with only a warning, not a compile error.
    connect(this, SIGNAL(DataPointPropertiesAvailable()), this, SLOT(dataPointPropertiesAvailable()));
    // Every one-byte value the conversion manager reports arrives here; handleNoConversionReady
    // keeps only 0x371B.
    connect(CANIPManager::instance(), SIGNAL(canIPNoConversionReady(quint8, quint16, quint8, quint8)), this,
            SLOT(handleNoConversionReady(quint8, quint16, quint8, quint8)));

    // Expands each range into one key per object and sub-index, with node 0. The counters are
    // 32-bit because a uint8_t sub counter could never exceed a lastSub of 0xFF, so the Zone rows
    // would loop forever. Example: {0x2002, 0x2004, 0, 32} yields 3 × 33 = 99 keys.
    for (const Registration &entry : kRegistrations) {
        for (uint32_t object = entry.firstObject; object <= entry.lastObject; ++object) {
            for (uint32_t sub = entry.firstSub; sub <= entry.lastSub; ++sub)
                registerDataPoint(uint16_t(object), uint8_t(sub), entry.request);
        }
    }
    // Every node-1 entry is marked true, so requestDataPointProperties sends all of them.
    for (const dataPoint &key : kNodeOneList)
        m_nodeOneDataPoints.insert(key, true);
}

DataPointManager::~DataPointManager() = default;

void DataPointManager::setZoneDiscovery(IZoneDiscovery *zoneDiscovery)
{
    // Drops every connection from the previous discovery to this object, so its zone changes no
    // longer start cycles.
    if (m_zoneDiscoveryObject)
        disconnect(m_zoneDiscoveryObject, nullptr, this, nullptr);
    // A discovery that is not a QObject is refused: both pointers end null and no cycle can run.
    m_zoneDiscoveryObject = dynamic_cast<QObject *>(zoneDiscovery);
    m_zoneDiscovery = m_zoneDiscoveryObject ? zoneDiscovery : nullptr;
    if (!m_zoneDiscovery)
        return;
    connect(m_zoneDiscoveryObject, SIGNAL(currentZoneChanged(quint8, quint8)), this,
            SLOT(getDataPointsForCurrentZone()));
    // The zone may be known already when the discovery is handed in.
    getDataPointsForCurrentZone();
}

IZoneDiscovery *DataPointManager::zoneDiscovery() const
{
    // The QPointer turns null when the discovery object is destroyed, which keeps the raw
    // interface pointer from being used after that.
    return m_zoneDiscoveryObject ? m_zoneDiscovery : nullptr;
}

ZoneInfo DataPointManager::activeZone() const
{
    IZoneDiscovery *zones = zoneDiscovery();
    return zones ? zones->getActiveZoneInfo() : ZoneInfo();
}

void DataPointManager::registerDataPoint(uint16_t objectId, uint8_t subIndex, bool request)
{
    // operator[] inserts false for a new key before the OR, so the order of duplicate rows does
    // not matter: 0x3023 sub 0, listed Known then Ask, ends true, and 0x3660, listed Ask then
    // Known, stays true.
    bool &flag = m_registeredDataPoints[dataPoint{0, objectId, subIndex}];
    flag = flag || request;
}

void DataPointManager::endCycle()
{
    // Resets the reply counters and the awaited node and cancels a pending node-1 request; the
    // cache, the remembered zone and the retry timer are left alone.
    m_expectedReplies = 0;
    m_receivedReplies = 0;
    m_awaitedNode = kNoNode;
    m_nodeOneTimer->stop();
}

void DataPointManager::getDataPointsForCurrentZone()
{
    IZoneDiscovery *zones = zoneDiscovery();
    // Without a discovery both values are 0xFF, which ends any running cycle just as an unknown
    // zone does.
    const uint8_t nodeId = zones ? zones->getCurrentNodeId() : kUnknown;
    const uint8_t subIndex = zones ? zones->getCurrentSubIdx() : kUnknown;
    if (nodeId == kUnknown || subIndex == kUnknown) {
        endCycle();
        return;
    }
    const ZoneInfo active = activeZone();
    // The zone is identified by current node, current sub-index and active zone function. The
    // remembered values start at 0xFF, which the check above excludes, so the first known zone
    // always opens a cycle.
    if (nodeId == m_currentNodeId && subIndex == m_currentSubIndex && active.zoneFunction == m_currentZoneType) {
        // The zone's cycle runs already; one whose request failed ends here.
        if (m_awaitedNode == kNoNode)
            endCycle();
        return;
    }

    m_currentNodeId = nodeId;
    m_currentSubIndex = subIndex;
    m_currentZoneType = active.zoneFunction;
    // Records of the previous zone are dropped before the new request, so until the replies
    // arrive, lookups of requested datapoints answer not available.
    m_dataPointCache.clear();
    endCycle();
    // Example: an active zone on node 3 makes the cycle await node 3, then node 1, with
    // m_expectedReplies 2; a zone on node 1 completes with its first reply.
    m_expectedReplies = 1;
    m_awaitedNode = active.nodeId;
    requestDataPointProperties(m_registeredDataPoints, active.nodeId);
    // Node 1 is asked once the active zone's node has answered.
    if (activeZone().nodeId != kNodeOne)
        m_expectedReplies = 2;
}

// Layout of the request: a count byte, the node byte, then three bytes per entry marked true
// (object index low byte, high byte, sub-index), in map order. The count is prepended after the
// loop because only marked entries are counted. Example: {0x2001, 2} goes out as 0x01 0x20 0x02,
// and a zone entry {0x340A, 0xFF} with active sub-index 3 as 0x0A 0x34 0x03.
void DataPointManager::requestDataPointProperties(QMap<dataPoint, bool> &nodeMap, uchar nodeId)
{
    const uint8_t zoneSubIndex = activeZone().subIndex;
    QByteArray payload;
    payload.reserve(2 + 3 * nodeMap.size());
    payload.append(char(nodeId));
    uint8_t count = 0;
    for (auto it = nodeMap.cbegin(); it != nodeMap.cend(); ++it) {
        if (!it.value())
            continue;
        const dataPoint &key = it.key();
        payload.append(char(key.objectId & 0xFF));
        payload.append(char(key.objectId >> 8));
        // The zone placeholder is resolved at send time from the active zone;
        // getDataPointPropertiesRaw resolves 0xFF the same way when it reads the cache.
        payload.append(char(key.subIndex == kUnknown ? zoneSubIndex : key.subIndex));
        ++count;
    }
    payload.prepend(char(count));
    // The slot string has the form SLOT() produces, so the reply is routed to
    // replyDataPointProperties by name at run time.
    CANIPMessageHandler::instance()->sendQueryRequest(0, kUnknown, kPropertiesObject, kPropertiesSubIndex, payload,
                                                      kPropertiesQos, this,
                                                      "1replyDataPointProperties( QDBusPendingCallWatcher*)");
}

void DataPointManager::requestNodeOne()
{
    // A copy, since requestDataPointProperties takes a non-const map; the member list stays as
    // built.
    DataPointMap nodeOne = m_nodeOneDataPoints;
    requestDataPointProperties(nodeOne, kNodeOne);
}

void DataPointManager::replyDataPointProperties(QDBusPendingCallWatcher *watcher)
{
    // deleteLater is queued before any check, so the watcher is freed on every path.
    if (watcher)
        watcher->deleteLater();
    QByteArray payload;
    if (!CANIPMessageHandler::extractReply(watcher, payload)) {
        // Only the received count is cleared here; m_expectedReplies stays until endCycle or a new
        // cycle resets it.
        m_receivedReplies = 0;
        // Nothing is in flight any more; the zone check ends the cycle unless
        // the zone has changed meanwhile.
        m_awaitedNode = kNoNode;
        m_nodeOneTimer->stop();
        LOGF(LogLevel::Error, "REPLYDATAPOINTPROPERTIES FAIL");
        m_retryTimer->start();
        return;
    }

    // The records are stored before the awaited check, so a reply that is not counted still adds
    // to the cache.
    fillList(payload);

    // Only the answer of the node this cycle waits for counts: a late reply
    // of an earlier cycle neither completes this one nor starts requests. A
    // reply too short to name its node counts as the awaited one.
    const bool namesNode = payload.size() >= DataPointPropertiesReply::kHeaderSize;
    // Example: a cycle awaiting node 3 that receives a reply naming node 1 stores its records but
    // returns below without counting it.
    const bool awaited = m_awaitedNode != kNoNode && (!namesNode || uint8_t(payload.at(1)) == uint8_t(m_awaitedNode));
    if (!awaited)
        return;
    m_awaitedNode = kNoNode;
    ++m_receivedReplies;
    // Both counters are cleared once the last reply is in, and m_awaitedNode is already -1, so any
    // further reply is not counted.
    if (m_receivedReplies == m_expectedReplies) {
        emit DataPointPropertiesAvailable();
        m_receivedReplies = 0;
        m_expectedReplies = 0;
        return;
    }
    // Reached after the first of two replies: node 1 becomes the awaited node, and its request is
    // sent when m_nodeOneTimer fires.
    if (activeZone().nodeId != kNodeOne) {
        m_awaitedNode = kNodeOne;
        m_nodeOneTimer->start();
    }
}

void DataPointManager::fillList(const QByteArray &payload)
{
    // Records are keyed by the node the reply names, not the node that was asked; a record already
    // cached under the same key is replaced.
    const DataPointPropertiesReply reply(payload);
    for (const DataPointData &record : reply.records())
        m_dataPointCache.insert(dataPoint{reply.nodeId(), record.getObjectId(), record.getSubIndex()}, record);
    const ZoneInfo active = activeZone();
    LOGF(LogLevel::Warning, "Filled list with %d datapoints. Current Active nodeID %d, active subIndex: %d",
         m_dataPointCache.size(), active.nodeId, active.subIndex);
}

// Runs on every completed cycle, so the periodic subscription to 0x371B is requested again each
// time.
void DataPointManager::dataPointPropertiesAvailable()
{
    LOGF(LogLevel::Error, "dataPointPropertiesAvailable");
    CANIPManager::instance()->subscribePeriodic(CONVERSION_NONE, kUnknown, kPreProductionFeaturesObject, 0,
                                                kPreProductionQos, kPreProductionPeriod);

    IZoneDiscovery *zones = zoneDiscovery();
    const ZoneInfo linked = zones ? zones->getLinkedZoneInfo() : ZoneInfo();
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // The linked zone's node goes out as a single signed byte.
    stream << qint8(linked.nodeId);
    CANIPMessageHandler::instance()->processEvent(QStringLiteral("SYSTEMDISCOVERY.HASDYNAMICDATAPOINTPROPERTIES"),
                                                  payload, this,
                                                  "1hasDynamicDataPointPropertiesCallback( QDBusPendingCallWatcher*)");
}

void DataPointManager::hasDynamicDataPointPropertiesCallback(QDBusPendingCallWatcher *call)
{
    // The answer is not read.
    if (call)
        call->deleteLater();
}

// Node and sub-index are ignored: a 0x371B value from any node sets the switch, and any non-zero
// byte enables it.
void DataPointManager::handleNoConversionReady(quint8, quint16 idx, quint8, quint8 value)
{
    if (idx != kPreProductionFeaturesObject)
        return;
    m_preProductionFeaturesEnabled = value != 0;
    LOGF(LogLevel::Warning, "---PreProductionFeatures (got value: %d) PreProductionFeaturesEnabled is %s", value,
         m_preProductionFeaturesEnabled ? "true" : "false");
}

DataPointData DataPointManager::getDataPointPropertiesRaw(const dataPoint &dp) const
{
    const ZoneInfo active = activeZone();
    const uint8_t zoneSubIndex = active.subIndex;
    // Two registration lookups, both with node 0 whatever node is asked: one for the exact
    // sub-index and one for the zone placeholder.
    const auto registered = m_registeredDataPoints.constFind(dataPoint{0, dp.objectId, dp.subIndex});
    const auto registeredForZone = m_registeredDataPoints.constFind(dataPoint{0, dp.objectId, kUnknown});
    const bool isRegistered = registered != m_registeredDataPoints.cend();
    const bool isRegisteredForZone = registeredForZone != m_registeredDataPoints.cend();

    // Warns only for a sub-index equal to the active zone's that is registered neither directly
    // nor through the placeholder; the lookup still goes on to the cache.
    if (!isRegistered && dp.subIndex == zoneSubIndex && !isRegisteredForZone)
        LOGF(LogLevel::Warning, "ERROR: NOT registered requested dp (0x%x, %d)", dp.objectId, zoneSubIndex);
    // Known without asking: taken to exist.
    if (isRegistered && !registered.value())
        return DataPointData(true);
    // A zone-bound Known datapoint counts only for the active zone's sub-index. Example: with
    // active sub-index 2, (0x3420, 2) answers available without the cache, while (0x3420, 4) goes
    // on to the cache.
    if (dp.subIndex == zoneSubIndex && isRegisteredForZone && !registeredForZone.value())
        return DataPointData(true);

    // 0xFF resolves to the active zone's sub-index, matching the keys of the zone entries that
    // requestDataPointProperties sent.
    const dataPoint key{dp.nodeId, dp.objectId, dp.subIndex == kUnknown ? zoneSubIndex : dp.subIndex};
    const auto cached = m_dataPointCache.constFind(key);
    if (cached == m_dataPointCache.cend()) {
        LOGF(LogLevel::Warning, "DEBUG: NOT Found dp (0x%x, %d) Active zone nodeId: %d", key.objectId, key.subIndex,
             active.nodeId);
        return DataPointData(false);
    }
    return cached.value();
}

DataPointData DataPointManager::getDataPointPropertiesRaw(ushort objectId, uchar subIndex) const
{
    return getDataPointPropertiesRaw(dataPoint{activeZone().nodeId, objectId, subIndex});
}

DataPointData DataPointManager::getDataPointProperties(const dataPoint &dp) const
{
    // The conversion applies to the default records as well as to cached ones.
    return CalculationHelper::instance().convertDataPointData(getDataPointPropertiesRaw(dp));
}

DataPointData DataPointManager::getDataPointProperties(uchar nodeId, ushort objectId, uchar subIndex) const
{
    return getDataPointProperties(dataPoint{nodeId, objectId, subIndex});
}

DataPointData DataPointManager::getDataPointProperties(ushort objectId, uchar subIndex) const
{
    return getDataPointProperties(dataPoint{activeZone().nodeId, objectId, subIndex});
}

bool DataPointManager::isDataPointAvailable(const dataPoint &dp) const
{
    return getDataPointProperties(dp).isAvailable();
}

bool DataPointManager::isDataPointAvailable(ushort objectId, uchar subIndex) const
{
    return isDataPointAvailable(dataPoint{activeZone().nodeId, objectId, subIndex});
}

QVariantMap DataPointManager::getDataPointPropertiesAsMap(const dataPoint &dp, const QVariant &value) const
{
    const DataPointData properties = getDataPointProperties(dp);
    QVariantMap map;
    map.insert(QStringLiteral("available"), properties.isAvailable());
    if (properties.isAvailable()) {
        map.insert(QStringLiteral("min"), properties.getMin());
        map.insert(QStringLiteral("max"), properties.getMax());
        map.insert(QStringLiteral("def"), properties.getDefault());
        map.insert(QStringLiteral("incr"), properties.getIncrement());
        map.insert(QStringLiteral("length"), int(properties.getLength()));
    }
    map.insert(QStringLiteral("value"), value);
    return map;
}
