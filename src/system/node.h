#pragma once

#include "datapoints/inode.h"
#include "dictionary/datapointid.h"
#include "dictionary/datapointproperties.h"
#include "system/igascalibrationservice.h"
#include "system/ioutputtestobject.h"
#include "system/iprogressstate.h"
#include "system/iwaterpressureservice.h"
#include "system/systemdiscoverynode.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class ApplianceEventListener;
class BusQueryHandler;
class ErrorState;
class FunctionUnit;
class IDatapointPropertiesHandler;
class IDynamicMenuHandler;
class INodeProvider;
class MetaDataPoint;
class ObdMetaDataPoint;
class TrendingStringMonitor;

// One device on the appliance bus: its identity, its datapoint objects (the
// pool), its function units and the services working on it.
//
// The pool is filled on demand and never shrinks while the node lives: a
// datapoint is made the first time somebody asks for it or a menu of the
// device lists it, with the device's properties for it, and the same object
// is handed out from then on. A datapoint the device refused is never asked
// for again. Keys are object index × 256 + sub-index.
//
// An inactive node (the device left the bus) keeps everything but answers no
// datapoint, list or function unit until it is activated again.
class Node : public INode
{
    Q_OBJECT
public:
    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;
    static constexpr qint64 DisplayNameLifetimeMs = 60000;

    // Keeps a copy of the device's discovery record.
    Node(BusQueryHandler *busQueryHandler, const SystemDiscoveryNode &record);
    ~Node() override;

    // The discovery record: its serial number names the device, its
    // configuration number changes with the device's configuration. A device
    // that returns gets the node back with its new record.
    const SystemDiscoveryNode &getDiscoveryRecord() const { return m_record; }
    // A record at another address moves the node's datapoints there too.
    void setDiscoveryRecord(const SystemDiscoveryNode &record);
    // The device answers at another line or node id now; the rest of the
    // record stays.
    void moveTo(uint8_t lineId, uint8_t nodeId);

    // Creates the services and loads the device's menus; called once, when
    // the node is registered. The order: command handler, properties handler,
    // dynamic menu handler, the menus, status-record monitor, error state,
    // output test, progress, water pressure, gas calibration.
    void initialize();
    // Makes the appliance event listener of this unit's own node, once, when
    // the node's event log (0x506C) reads non-empty; the registry calls it
    // right after registering the own node.
    void createApplianceEventListener(INodeProvider *nodeProvider);
    // Null on every node but the own one.
    ApplianceEventListener *getApplianceEventListener() const { return m_applianceEventListener.get(); }
    // Reloads the device's menus and with them the per-level lists.
    void updateDatapointConfiguration();
    // The one place pool entries are made. Without properties the device is
    // asked for them when queryProperties is set; a datapoint without them is
    // made only when createWithoutProperties is set (or the device reported
    // no limits). Null when the dictionary lacks the datapoint or the device
    // refused it.
    IMetaDataPoint *addMetaDataPointToPool(uint16_t objectIndex, uint8_t subIndex,
                                           const DatapointProperties *properties, bool queryProperties,
                                           bool createWithoutProperties);
    // The datapoint of the list at that address; null when the node is
    // inactive or none matches.
    IMetaDataPoint *findMetaDataPoint(const QVector<IMetaDataPoint *> &dataPoints, uint16_t objectIndex,
                                      int subIndex) const;

    // Function-group types (packed) that the ordinary function-unit queries
    // leave out; the node makes their datapoints without asking the device.
    QVector<uint32_t> getHiddenFunctionGroups() const;
    // Takes ownership.
    void addFunctionUnit(FunctionUnit *functionUnit);

    // The pool as it stands; the node owns the datapoints.
    const QHash<int, MetaDataPoint *> &getDataPointPool() const { return m_pool; }
    static int dataPointKey(uint16_t objectIndex, int subIndex) { return objectIndex * 256 + subIndex; }
    BusQueryHandler *getBusQueryHandler() const { return m_busQueryHandler; }
    uint16_t getDeviceType() const { return m_record.deviceType; }
    // Replaces the clock of the display-name cache.
    void setClock(Clock clock);

    // INode
    uint8_t getNodeId() const override { return m_record.nodeID; }
    uint8_t getLineId() const override { return m_record.lineID; }
    int getXelbusNodeId() override;
    bool isActive() const override { return m_active; }
    QString getDisplayName() override;
    int getAddress() const override;
    bool isCoolingSupported(bool force) override;
    uint8_t getDeviceTypeHigh() const override { return uint8_t(m_record.deviceType >> 8); }
    uint8_t getDeviceTypeLow() const override { return uint8_t(m_record.deviceType & 0xFF); }
    void deactivate() override { m_active = false; }
    void activate() override { m_active = true; }
    bool isLoadTestSupported() override;
    bool setConfigurationNumbers(uint8_t cn1, uint8_t cn2, ReplyCallback callback) override;
    bool factoryReset(ReplyCallback callback) override;
    IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t objectIndex, int subIndex) override;
    ITrendingStringMonitor *getTrendingStringMonitor() override;
    IOutputTestObject *getOutputTestObject() override;
    IErrorState *getErrorState() override;
    IProgressState *getProgressState() override;

    // IServiceFactory
    IWaterPressureService *getWaterPressureService() override;
    IGasCalibrationService *getGasCalibrationService() override;

    // IFunctionGroupProvider
    QList<FunctionUnit *> getZoneFunctionUnits(bool includeType1, bool includeCH, bool includeDHW,
                                               bool includeDHWPrimary) override;
    QList<FunctionUnit *> getDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable) override;
    QList<FunctionUnit *> getProducerFunctionUnits() override;
    QList<FunctionUnit *> getOutdoorSensorFunctionUnits() override;
    QList<FunctionUnit *> getGenericFunctionUnits(bool includeHidden) override;
    QList<FunctionUnit *> getFunctionUnits(bool includeHidden) override;
    FunctionUnit *getFunctionUnitByType(uint16_t id, int variant, int subtype) override;
    QList<FunctionUnit *> getFunctionUnitsByType(uint16_t id, int variant, int subtype) override;
    FunctionUnit *getFunctionUnit(uint16_t id, int subIndex, int variant, int subtype) override;

    // IDatapointPool: a negative sub-index stands for 0.
    QVector<IMetaDataPoint *> getParameters(int accessLevel) override;
    QVector<IMetaDataPoint *> getSignals(int accessLevel) override;
    QVector<IMetaDataPoint *> getCounters(int accessLevel) override;
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override;

    // IDynamicMenuProvider
    QVector<IMetaDataPoint *> getDynamicMenu18() override;
    QVector<IMetaDataPoint *> getDynamicMenu17() override;
    QVector<IMetaDataPoint *> getInputTestDataPoints() override;
    std::vector<DatapointProperties> getDynamicMenu16() override;
    std::vector<OutputTestDescriptor> getOutputTestRecords() override;

    // IServiceToolCommandHandler: forwarded to the node's command handler.
    bool sendCommand(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload,
                     ReplyCallback callback) override;
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback callback) override;
    CommandResponse sendCommandSync(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload) override;

protected:
    // Factories of the services, called by initialize(). Services that send
    // commands get the node's own forwarding, not its command handler; only
    // the properties handler is made over the handler itself.
    virtual std::unique_ptr<IServiceToolCommandHandler> createServiceToolCommandHandler();
    virtual std::unique_ptr<IOutputTestObject> createOutputTestObject();
    // Kept only when valid.
    virtual std::unique_ptr<IProgressState> createProgressState();
    virtual std::unique_ptr<IWaterPressureService> createWaterPressureService();
    // With the status-record monitor the node has at the time of the call.
    virtual std::unique_ptr<IGasCalibrationService> createGasCalibrationService();
    virtual std::unique_ptr<IDynamicMenuHandler> createDynamicMenuHandler();
    // Null, logged, while the node has no command handler.
    virtual std::unique_ptr<IDatapointPropertiesHandler> createDatapointPropertiesHandler();

private:
    using MenuRecords = std::vector<std::vector<DatapointProperties>>;

    // Points the pool's asynchronous values at the record's address.
    void followAddress();
    MetaDataPoint *addToPool(uint16_t objectIndex, uint8_t subIndex, const DatapointProperties *properties,
                             bool queryProperties, bool createWithoutProperties);
    // Asks the device; null when it gave no usable record (refused) or no
    // limits (then createWithoutProperties is set).
    const DatapointProperties *queryDeviceProperties(uint16_t objectIndex, uint8_t subIndex,
                                                     bool *createWithoutProperties);
    bool isRefused(uint16_t objectIndex, uint8_t subIndex) const;
    void addMenuList(const std::vector<DatapointProperties> &records, QSet<int> &keys, int maximumLevel);
    // Gives datapoints still pointing into replaced menu lists copies of
    // their records, so that the lists can go.
    void retainRecords(const MenuRecords &replaced);
    QVector<IMetaDataPoint *> levelList(const QVector<QSet<int>> &keys, int accessLevel) const;
    QVector<IMetaDataPoint *> listedDataPoints(const std::vector<DatapointProperties> &records) const;

    BusQueryHandler *m_busQueryHandler;
    SystemDiscoveryNode m_record;
    bool m_active = true;

    MenuRecords m_parameterRecords;
    MenuRecords m_signalRecords;
    MenuRecords m_counterRecords;
    std::vector<std::unique_ptr<DatapointProperties>> m_queriedProperties;
    std::vector<std::unique_ptr<DatapointProperties>> m_retainedRecords;
    std::vector<DatapointId> m_refused;
    QHash<int, MetaDataPoint *> m_pool;
    QVector<QSet<int>> m_parameterKeys;
    QVector<QSet<int>> m_signalKeys;
    QVector<QSet<int>> m_counterKeys;
    QList<FunctionUnit *> m_functionUnits;

    std::unique_ptr<TrendingStringMonitor> m_trendingStringMonitor;
    std::unique_ptr<ErrorState> m_errorState;
    std::unique_ptr<ApplianceEventListener> m_applianceEventListener;
    // Destroyed in reverse order: the properties handler first, since it
    // holds the command handler.
    std::unique_ptr<IOutputTestObject> m_outputTest;
    std::unique_ptr<IProgressState> m_progress;
    std::unique_ptr<IWaterPressureService> m_waterPressure;
    std::unique_ptr<IGasCalibrationService> m_gasCalibration;
    std::unique_ptr<IServiceToolCommandHandler> m_serviceToolCommandHandler;
    std::unique_ptr<IDynamicMenuHandler> m_dynamicMenuHandler;
    std::unique_ptr<IDatapointPropertiesHandler> m_datapointPropertiesHandler;

    QString m_displayName;
    Clock m_clock;
    qint64 m_displayNameRefreshedAt = -1; // -1: never
};
