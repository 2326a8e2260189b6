#pragma once

#include "datapoints/imetadatapoint.h"
#include "foundation/domainobject.h"

#include <QSharedPointer>

#include <mutex>

class AsynchronousDataPointValue;
class ISubscriptionOnChangeBundler;
class ISubscriptionOnChangeExecutioner;
class ISubscriptionPeriodicExecutioner;
class ISubscriptionPeriodicScheduler;

// Common base of the datapoint kinds: binds one dictionary entry to one node
// and to the bus. Values arriving asynchronously (reads, writes, both kinds of
// subscription) all go through onNewValue into one cache.
class MetaDataPoint : public DomainObject, public virtual IMetaDataPoint
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPoint)
public:
    // A record's sub-index, else the sub-index given, wins over the entry's
    // unless it is 0 or less. The entry is never null; nothing is owned.
    MetaDataPoint(INode *node, BusQueryHandler *busQuery, const ObdMetaDataPoint *obdMetaDataPoint,
                  const DatapointProperties *datapointProperties, int subIndex);
    ~MetaDataPoint() override;

    QByteArray readRaw(bool *ok, int readMode) override;
    QByteArray readRaw() override;
    bool writeRaw(const QByteArray &data) override;
    void readAsync() override;
    bool writeAsync(const QByteArray &data) override;
    std::shared_ptr<SubscriptionPeriodicToken> subscribePeriodic(uint32_t period) override;
    std::shared_ptr<SubscriptionOnchangeToken> subscribeOnChange() override;

    QString getOwnerName() override;
    QString getName(int kind) const override;
    QString getFriendlyName() const override;

    const DatapointProperties *getDatapointProperties() const override;
    void setDatapointProperties(const DatapointProperties *properties) override;
    const ObdMetaDataPoint *getObdMetaDataPoint() const override;
    uint16_t getIndex() const override;
    int getSubIndex() const override;
    void setFunctionUnit(IFunctionUnit *functionUnit) override;
    IFunctionUnit *getFunctionUnit() const override;
    bool isSignalOrCounter() const override;
    void setSignalOrCounter(bool signalOrCounter) override;
    bool isSupported() const override;
    void setSupported(bool supported) override;
    int getReadAccessLevel() const override;
    int getWriteAccessLevel() const override;
    INode *getNode() const override;
    BusQueryHandler *getBusQuery() const override;

    // Asynchronous reads and writes from now on go to the node's current
    // address (after the device moved on the bus); running subscriptions
    // keep theirs.
    void followNodeAddress();

    // Editors treat a read-only datapoint like a signal or a counter.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

signals:
    void valueUpdated() override;

public slots:
    void onNewValue(QByteArray data);

protected:
    // A copy of the last value received; the lock is not held after the call,
    // so callers may use the bus (and receive values) while they decode it.
    QByteArray getCachedValue() const;
    // The raw value a typed read decodes: for read mode 1 the last value
    // received (ok true, empty when nothing came yet), for any other mode what
    // readRaw reads from the bus now.
    QByteArray readRawValue(bool *ok, int readMode);
    uint8_t getLineId() const;
    uint8_t getNodeId() const;

private:
    INode *m_node;
    BusQueryHandler *m_busQuery;
    const DatapointProperties *m_datapointProperties;
    IFunctionUnit *m_functionUnit = nullptr;
    int m_subIndexOverride;
    bool m_signalOrCounter = false;
    bool m_supported = true;
    bool m_readOnly = false;
    const ObdMetaDataPoint *m_obdMetaDataPoint;
    mutable std::mutex m_cacheMutex;
    QByteArray m_cachedValue;
    std::shared_ptr<ISubscriptionPeriodicScheduler> m_periodicScheduler;
    std::unique_ptr<ISubscriptionPeriodicExecutioner> m_periodicExecutioner;
    std::unique_ptr<ISubscriptionOnChangeBundler> m_onChangeBundler;
    std::unique_ptr<ISubscriptionOnChangeExecutioner> m_onChangeExecutioner;
    QSharedPointer<AsynchronousDataPointValue> m_asyncValue;
};
