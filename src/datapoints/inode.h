#pragma once

#include "datapoints/idatapointpool.h"
#include "datapoints/idynamicmenuprovider.h"
#include "datapoints/ifunctiongroupprovider.h"
#include "datapoints/iservicefactory.h"
#include "datapoints/iservicetoolcommandhandler.h"
#include "foundation/domainobject.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

class IErrorState;
class IOutputTestObject;
class IProgressState;
class ITrendingStringMonitor;

// A device on the appliance bus. Every datapoint object belongs to one node
// and reaches the device through the node's line id and node id; the node
// answers for the device's datapoints, function groups and services.
class INode : public DomainObject,
              public virtual IDatapointPool,
              public virtual IDynamicMenuProvider,
              public virtual IFunctionGroupProvider,
              public virtual IServiceToolCommandHandler,
              public virtual IServiceFactory
{
public:
    explicit INode(QObject *parent = nullptr)
        : DomainObject(parent)
    {}
    ~INode() override = default;

    virtual uint8_t getNodeId() const = 0;
    virtual uint8_t getLineId() const = 0;
    // The device's id on the appliance system bus, -1 when it has none.
    virtual int getXelbusNodeId() = 0;
    virtual bool isActive() const = 0;
    // The name the screens show for the device, e.g. "Boiler - 1A".
    virtual QString getDisplayName() = 0;
    // (node id & 0x7F) | (line id << 7).
    virtual int getAddress() const = 0;
    virtual bool isCoolingSupported(bool force) = 0;
    virtual uint8_t getDeviceTypeHigh() const = 0;
    virtual uint8_t getDeviceTypeLow() const = 0;
    virtual void deactivate() = 0;
    virtual void activate() = 0;
    virtual bool isLoadTestSupported() = 0;
    virtual bool setConfigurationNumbers(uint8_t cn1, uint8_t cn2, ReplyCallback callback) = 0;
    virtual bool factoryReset(ReplyCallback callback) = 0;
    // Like getMetaDataPoint, but also hands out datapoints the device's
    // current menus do not list.
    virtual IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t objectIndex, int subIndex) = 0;
    virtual ITrendingStringMonitor *getTrendingStringMonitor() = 0;
    virtual IOutputTestObject *getOutputTestObject() = 0;
    virtual IErrorState *getErrorState() = 0;
    virtual IProgressState *getProgressState() = 0;
};

Q_DECLARE_METATYPE(INode *)
