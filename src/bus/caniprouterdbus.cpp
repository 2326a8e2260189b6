/*
 * Maps the router interface onto the framework's router service on the session bus and turns each
 * reply into the shared result types. Waiting calls block the calling thread until the bus answers
 * or the default time-out passes. The datapoint and get-list calls build their requests through
 * CANIPRouterRequests, which calls back into ProcessCANIP on this object.
 */
#include "bus/caniprouterdbus.h"

#include "bus/caniprouterrequests.h"
#include "bus/nlkvoqxframeworkcaniprouterinterface.h"

#include <QDBusConnection>
#include <QDBusMessage>

CANIPRouterDBus::CANIPRouterDBus()
    : m_router(std::make_unique<NlKvoQxFrameworkCANIPRouterInterface>(
          QStringLiteral("nl.kvo.qx.framework.CANIPRouter"), QStringLiteral("/nl/kvo/qx/framework/CANIPRouter"),
          QDBusConnection::sessionBus(), nullptr))
{
}

CANIPRouterDBus::~CANIPRouterDBus() = default;

bool CANIPRouterDBus::IsCANIPAvailable(const QByteArray &payload)
{
    QDBusPendingReply<bool> reply = m_router->IsCANIPAvailable(payload);
    reply.waitForFinished();
    // An error reply and a false answer both give false, so a caller cannot tell a failed call
    // from an unavailable router.
    return !reply.isError() && reply.value();
}

CANIPResult CANIPRouterDBus::ProcessCANIP(const QByteArray &handle, int authentication, const QByteArray &payload)
{
    QDBusPendingReply<QByteArray> reply = m_router->ProcessCANIP(handle, authentication, payload);
    reply.waitForFinished();
    if (reply.isError())
        return CANIPResult::fromError(reply.error().name(), reply.error().message());
    // A reply that arrives but whose header cannot be parsed still becomes an error result here,
    // through fromReplyBytes.
    return CANIPResult::fromReplyBytes(reply.value());
}

void CANIPRouterDBus::DeliverCANIP(const QString &pluginName, const QByteArray &handle, const QByteArray &payload)
{
    // Sent as a call that expects no reply, so nothing waits for one.
    QDBusMessage call = QDBusMessage::createMethodCall(m_router->service(), m_router->path(), m_router->interface(),
                                                       QStringLiteral("DeliverCANIP"));
    call << pluginName << handle << payload;
    m_router->connection().send(call);
}

CANIPResult CANIPRouterDBus::ProcessCANIPDatapoint(const QByteArray &handle, int authentication, uint8_t qosLevel,
                                                   uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                                   uint8_t subIndex)
{
    // The router passed is this object, so the read goes through ProcessCANIP above and blocks the
    // same way.
    return CANIPRouterRequests::processDatapoint(*this, handle, authentication, qosLevel, lineId, nodeId, objectIndex,
                                                 subIndex);
}

CANIPGetListResult CANIPRouterDBus::ProcessGetList(const QByteArray &handle, int authentication, uint8_t qosLevel,
                                                   uint8_t lineId, uint8_t attempts,
                                                   const QVector<CANIPGetListHeader> &items)
{
    return CANIPRouterRequests::processGetList(*this, handle, authentication, qosLevel, lineId, attempts, items);
}
