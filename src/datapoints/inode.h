#pragma once

#include "foundation/domainobject.h"

#include <QString>

#include <cstdint>

// A device on the appliance bus. Every datapoint object belongs to one node
// and reaches the device through the node's line id and node id.
class INode : public DomainObject
{
public:
    explicit INode(QObject *parent = nullptr)
        : DomainObject(parent)
    {}
    ~INode() override = default;

    virtual uint8_t getNodeId() const = 0;
    virtual uint8_t getLineId() const = 0;
    // The name the screens show for the device, e.g. "Boiler - 1A".
    virtual QString getDisplayName() = 0;
    // The high and the low byte of the device's type.
    virtual uint8_t getDeviceTypeHigh() const = 0;
    virtual uint8_t getDeviceTypeLow() const = 0;
};
