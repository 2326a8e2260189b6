#pragma once

#include "datapoints/imetadatapointstring.h"
#include "foundation/domainobject.h"

#include <QList>

#include <functional>

class FunctionUnitMapper;

// The name of one time-program activity (0 sleep to 5 custom), heating or
// cooling, as one text datapoint. Several nodes may hold a copy of the name
// (0x340D heating, 0x3411 cooling, sub-index activity + 1): reads go to the
// one the registry finds (the master node's first), writes go to those of all
// active nodes, so that they keep the same names, and then the zones' time
// programs reload their names. An empty name reads as the activity's default.
//
// No datapoint is kept: every operation looks it up again. While none is
// found (also when the one found before has gone since), reads fail and
// answer empty texts, no node and no properties, the setters are ignored and
// the writes reach no node.
class ActivityNameMetaDataPointAdapter : public DomainObject, public virtual IMetaDataPointString
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPoint IMetaDataPointString)
public:
    // Not owned.
    ActivityNameMetaDataPointAdapter(FunctionUnitMapper *registry, bool cooling, int activity);
    ~ActivityNameMetaDataPointAdapter() override;

    bool isCooling() const { return m_cooling; }
    int getActivity() const { return m_activity; }

    // The datapoint reads come from.
    IMetaDataPointString *getDataPoint() const;
    // The datapoints writes go to: the name datapoint of every active node
    // that has one, in the registry's order.
    QList<IMetaDataPointString *> getDataPoints() const;
    // Makes the time programs of the type-1 and central-heating zones read
    // their activity names again.
    void refreshZoneTimePrograms();

    // IMetaDataPoint
    QByteArray readRaw(bool *ok, int readMode) override;
    QByteArray readRaw() override;
    // True only when every node's write succeeded (true for none).
    bool writeRaw(const QByteArray &data) override;
    void readAsync() override;
    bool writeAsync(const QByteArray &data) override;
    std::shared_ptr<SubscriptionPeriodicToken> subscribePeriodic(uint32_t period) override;
    std::shared_ptr<SubscriptionOnchangeToken> subscribeOnChange() override;
    QString getOwnerName() override;
    // The datapoint's name and the activity's number: "Activity name 3".
    QString getName(int kind) const override;
    QString getFriendlyName() const override;
    // getValue without the blanks around it.
    QString getValueAsString(int readMode) override;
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
    // -1: the adapter has no access levels of its own.
    int getReadAccessLevel() const override;
    int getWriteAccessLevel() const override;
    INode *getNode() const override;
    BusQueryHandler *getBusQuery() const override;

    // IMetaDataPointString
    // The datapoint's text as read; the default name when it is blank, an
    // empty text when no node holds the name.
    QString getValue(int readMode) override;
    // True only when the text reached at least one node and every node's
    // write succeeded.
    bool setValue(const QString &value) override;
    void requestValueAsync() override;
    void setValueAsync(const QString &value) override;
    int32_t getMaxLength() const override;

signals:
    // Declared for the interface; the adapter never emits it.
    void valueUpdated() override;

private:
    // Runs the write on every node's datapoint, then reloads the zones' names.
    bool writeAll(const std::function<bool(IMetaDataPointString *)> &write);

    FunctionUnitMapper *m_registry;
    bool m_cooling;
    int m_activity;
};
