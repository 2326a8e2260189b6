#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <cstdint>
#include <memory>

class BusQueryHandler;
class IFunctionUnit;
class INode;
class ObdMetaDataPoint;
class SubscriptionOnchangeToken;
class SubscriptionPeriodicToken;
struct DatapointProperties;

// One datapoint of a bus node: its address, names and device properties, raw
// reads and writes, asynchronous access, subscriptions and the last value
// received. The kinds (numeric, enumeration, ...) add typed operations in
// interfaces of their own, reached by a cast.
//
// Read mode, taken by every typed read: 1 decodes the last value received
// asynchronously (see valueUpdated), any other value reads the bus now.
class IMetaDataPoint
{
public:
    // Read modes (see above).
    static constexpr int ReadFromDevice = 0;
    static constexpr int ReadLastReceived = 1;
    // Name kinds of getName.
    static constexpr int ShortName = 1;
    static constexpr int MediumName = 2;
    static constexpr int LongName = 3;

    virtual ~IMetaDataPoint() = default;

    // Synchronous raw access; the cached value is not involved.
    virtual QByteArray readRaw(bool *ok, int readMode) = 0;
    virtual QByteArray readRaw() = 0;
    virtual bool writeRaw(const QByteArray &data) = 0;
    // The result arrives later through valueUpdated.
    virtual void readAsync() = 0;
    virtual bool writeAsync(const QByteArray &data) = 0;
    // The subscription lasts while any token handed out lives.
    virtual std::shared_ptr<SubscriptionPeriodicToken> subscribePeriodic(uint32_t period) = 0;
    virtual std::shared_ptr<SubscriptionOnchangeToken> subscribeOnChange() = 0;

    virtual QString getOwnerName() = 0;
    // kind: 1 short, 2 medium, 3 long.
    virtual QString getName(int kind) const = 0;
    virtual QString getFriendlyName() const = 0;
    virtual QString getValueAsString(int readMode) = 0;

    // Null when the device reported none. Not owned.
    virtual const DatapointProperties *getDatapointProperties() const = 0;
    virtual void setDatapointProperties(const DatapointProperties *properties) = 0;
    virtual const ObdMetaDataPoint *getObdMetaDataPoint() const = 0;
    virtual uint16_t getIndex() const = 0;
    virtual int getSubIndex() const = 0;
    virtual void setFunctionUnit(IFunctionUnit *functionUnit) = 0;
    virtual IFunctionUnit *getFunctionUnit() const = 0;
    virtual bool isSignalOrCounter() const = 0;
    virtual void setSignalOrCounter(bool signalOrCounter) = 0;
    virtual bool isSupported() const = 0;
    virtual void setSupported(bool supported) = 0;
    virtual int getReadAccessLevel() const = 0;
    virtual int getWriteAccessLevel() const = 0;
    virtual INode *getNode() const = 0;
    virtual BusQueryHandler *getBusQuery() const = 0;

    // Implementations declare this as a Qt signal: the last value received
    // changed, so a read with read mode 1 now gives the new value.
    virtual void valueUpdated() = 0;
};

Q_DECLARE_INTERFACE(IMetaDataPoint, "IMetaDataPoint")
