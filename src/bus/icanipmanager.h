#pragma once

#include "bus/canip2function.h"
#include "bus/conversionenumtype.h"

#include <QByteArray>

#include <cstdint>

// What the CANIP message handler calls on the conversion manager, which lives
// a layer above it: the value of a routed reply with its request's
// conversion, the items of a get-list reply, and refusals.
class ICANIPManager
{
public:
    virtual ~ICANIPManager() = default;

    virtual void canIpMessageHandler(ConversionEnumType conversion, quint8 nodeId, quint16 index, quint8 subIdx,
                                     const QByteArray &payload) = 0;
    // One call per item of a get-list reply, then one completion call.
    virtual void canIpMessageHandlerHandleGetListItem(CanIp2Function function, quint8 nodeId, quint16 index,
                                                      quint8 subIdx, const QByteArray &payload) = 0;
    virtual void canIpMessageHandlerCompletedGetListItem() = 0;
    // A request was refused; (0, 0) for a get-list.
    virtual void canIpErrorHandler(quint16 index, quint8 subIdx) = 0;
};
