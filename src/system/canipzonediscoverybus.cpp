/*
 * Passes the zone discovery's bus requests on to the CAN-IP manager and message handler
 * singletons. Subscriptions, unsubscription and the linked room unit write go straight through.
 * Text reads go through the manager's bus query handler. Finished string conversions and events
 * reach a receiver named by a Qt slot or signal string.
 */
#include "system/canipzonediscoverybus.h"

#include "bus/busqueryhandler.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canipmanager.h"

#include <string>

void CANIPZoneDiscoveryBus::subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index,
                                              quint8 subIdx, quint8 qos, quint32 period)
{
    CANIPManager::instance()->subscribePeriodic(conversion, node, index, subIdx, qos, period);
}

void CANIPZoneDiscoveryBus::subscribeOnChange(ConversionEnumType conversion, quint8 node, quint16 index,
                                              quint8 subIdx, quint8 qos)
{
    CANIPManager::instance()->subscribeOnChange(conversion, node, index, subIdx, qos);
}

void CANIPZoneDiscoveryBus::unsubscribe(quint8 node, quint16 index, quint8 subIdx, quint8 qos)
{
    CANIPManager::instance()->unsubscribe(node, index, subIdx, qos);
}

void CANIPZoneDiscoveryBus::writeZoneLinkedRoomUnit(quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                                                    quint32 value)
{
    // The manager receives the value by its address.
    CANIPManager::instance()->writeZoneLinkedRoomUnit(node, index, subIdx, qos, &value);
}

bool CANIPZoneDiscoveryBus::readText(quint8 node, quint16 index, quint8 subIdx, QString &text)
{
    BusQueryHandler *handler = CANIPManager::instance()->getBusQueryHandler();
    std::string value;
    // Leaves the text untouched and fails when there is no handler or the read fails.
    if (!handler || !handler->getVal(0, node, index, subIdx, &value))
        return false;
    // Each byte becomes one Latin-1 character, so the text has as many characters as bytes read,
    // embedded nulls included.
    text = QString::fromLatin1(value.data(), int(value.size()));
    return true;
}

void CANIPZoneDiscoveryBus::connectStringConversions(QObject *receiver, const char *member)
{
    // The member must be a SLOT or SIGNAL string whose arguments match; Qt checks this only at run
    // time.
    QObject::connect(CANIPManager::instance(), SIGNAL(canIPStringConversionReady(quint8, quint16, quint8, const QString &)),
                     receiver, member);
}

void CANIPZoneDiscoveryBus::processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                                         const char *member)
{
    // The message handler delivers the event's result to the given receiver member.
    CANIPMessageHandler::instance()->processEvent(eventName, payload, receiver, member);
}
