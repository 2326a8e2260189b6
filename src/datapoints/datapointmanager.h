#pragma once

#include "datapoints/datapoint.h"
#include "dictionary/datapointdata.h"
#include "foundation/itimer.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <memory>

class IZoneDiscovery;
class QDBusPendingCallWatcher;
struct ZoneInfo;

// The process-wide cache of the datapoint properties that appliances report
// (whether a datapoint exists on the appliance, its limits, default, step and
// text length), which may differ from the object dictionary.
//
// It holds a fixed list of registered datapoints. Whenever the zone this unit
// works on changes, one properties request asks the appliance of the active
// zone for every registered datapoint marked for request; when that zone
// lives on a node other than 1, node 1 is then asked for a fixed list of its
// own. The records of the replies are kept under (answering node, object
// index, sub-index); DataPointPropertiesAvailable tells that the cycle's
// replies are all in, after which the cache follows the appliance's
// pre-production features switch (0x371B) and tells the discovery plug-in.
//
// Lookups answer from the cache, or a default record: available for a
// datapoint registered without request, not available otherwise.
//
// The zone discovery lives above and is handed in; without it no cycle runs
// and the active zone is a record of zeros. Everything runs on the GUI thread.
class DataPointManager : public QObject
{
    Q_OBJECT
public:
    using DataPointMap = QMap<dataPoint, bool>;

    static constexpr uint16_t kPropertiesObject = 0x5729;
    static constexpr uint8_t kPropertiesSubIndex = 1;
    static constexpr uint16_t kPreProductionFeaturesObject = 0x371B;
    static constexpr int kRetryDelayMs = 500;

    // Created on first use, without parent.
    static DataPointManager *instance();
    // Deletes the instance, so that the next instance() makes a fresh one.
    static void resetForTesting();

    // Sends nothing; the first cycle starts with the first zone change.
    explicit DataPointManager(QObject *parent = nullptr, TimerFactory timers = {});
    ~DataPointManager() override;

    // Not owned; it must be a QObject, and is forgotten when it is destroyed.
    // A zone that is known already starts a cycle at once.
    void setZoneDiscovery(IZoneDiscovery *zoneDiscovery);

    bool isPreProductionFeaturesEnabled() const { return m_preProductionFeaturesEnabled; }

    const QMap<dataPoint, DataPointData> &dataPointCache() const { return m_dataPointCache; }
    const DataPointMap &registeredDataPoints() const { return m_registeredDataPoints; }
    const DataPointMap &nodeOneDataPoints() const { return m_nodeOneDataPoints; }
    uint8_t expectedReplies() const { return m_expectedReplies; }
    uint8_t receivedReplies() const { return m_receivedReplies; }

    // Lookups; none changes the cache. The forms without a node look on the
    // active zone's node. The converted forms show limits, default and step
    // in the display units.
    DataPointData getDataPointPropertiesRaw(const dataPoint &dp) const;
    DataPointData getDataPointPropertiesRaw(ushort objectId, uchar subIndex) const;
    DataPointData getDataPointProperties(const dataPoint &dp) const;
    bool isDataPointAvailable(const dataPoint &dp) const;
    bool isDataPointAvailable(ushort objectId, uchar subIndex) const;

signals:
    void DataPointPropertiesAvailable();
    // Declared for listeners; the cache does not emit it.
    void hasDynamicDataPointProperties(bool hasDynamicProperties);

public slots:
    // One properties request to the node, for the entries marked true.
    void requestDataPointProperties(QMap<dataPoint, bool> &nodeMap, uchar nodeId);
    // One-byte values from the conversion manager: follows 0x371B.
    void handleNoConversionReady(quint8 nodeId, quint16 idx, quint8 subIdx, quint8 value);
    void replyDataPointProperties(QDBusPendingCallWatcher *watcher);
    // Starts a cycle when the zone is known and differs from the last one.
    void getDataPointsForCurrentZone();
    void hasDynamicDataPointPropertiesCallback(QDBusPendingCallWatcher *call);
    // Follow-up of a complete cycle.
    void dataPointPropertiesAvailable();

public:
    Q_INVOKABLE DataPointData getDataPointProperties(uchar nodeId, ushort objectId, uchar subIndex) const;
    Q_INVOKABLE DataPointData getDataPointProperties(ushort objectId, uchar subIndex = 0xFF) const;
    // "available", "min", "max", "def", "incr", "length" and "value"; only
    // "available" and "value" when the datapoint is not available.
    Q_INVOKABLE QVariantMap getDataPointPropertiesAsMap(const dataPoint &dp, const QVariant &value) const;

private:
    void registerDataPoint(uint16_t objectId, uint8_t subIndex, bool request);
    void fillList(const QByteArray &payload);
    void endCycle();
    void requestNodeOne();
    IZoneDiscovery *zoneDiscovery() const;
    ZoneInfo activeZone() const;

    QMap<dataPoint, DataPointData> m_dataPointCache;
    DataPointMap m_registeredDataPoints;
    DataPointMap m_nodeOneDataPoints;
    uint8_t m_currentNodeId = 0xFF;
    uint8_t m_currentSubIndex = 0xFF;
    uint8_t m_currentZoneType = 0xFF;
    uint8_t m_expectedReplies = 0;
    uint8_t m_receivedReplies = 0;
    bool m_preProductionFeaturesEnabled = false;
    // The node whose reply the cycle waits for; only its reply counts.
    int m_awaitedNode = -1;

    QPointer<QObject> m_zoneDiscoveryObject;
    IZoneDiscovery *m_zoneDiscovery = nullptr;
    std::unique_ptr<ITimer> m_retryTimer;
    std::unique_ptr<ITimer> m_nodeOneTimer;
};
