/*
 * Sends each bus read and write as one CANIP request through the router's D-Bus proxy, carrying
 * the framework's datapoint authentication. The exchange helpers build each request and judge each
 * answer. Blocking forms wait on the pending reply; asynchronous forms hand the reply and the
 * callback to a watch. The UnansweredCalls record, shared with those watches, keeps the
 * once-per-run logging of a silent router, and m_undecodableRun does the same for answers that do
 * not decode.
 */
#include "bus/busquerycaniprouter.h"

#include "bus/canipdatapointexchange.h"
#include "bus/deferredanswer.h"
#include "bus/frameworkcredentials.h"
#include "bus/nlkvoqxframeworkcaniprouterinterface.h"
#include "foundation/logger.h"

#include <QDBusConnection>
#include <QDBusError>

namespace {

// The source unit that every log line of this execution is filed under.
const char *const kSourceUnit = "busqueryexecution_caniprouter";
// Passed unchanged in every read and write request.
constexpr uint8_t kQosLevel = 21;
// Sixty seconds, the longest a call waits for the router.
constexpr int kCallTimeoutMs = 60000;

} // namespace

BusQueryCANIPRouter::BusQueryCANIPRouter(QObject *parent)
    : QObject(parent)
    , m_router(new NlKvoQxFrameworkCANIPRouterInterface(QStringLiteral("nl.kvo.qx.framework.CANIPRouter"),
                                                        QStringLiteral("/nl/kvo/qx/framework/CANIPRouter"),
                                                        QDBusConnection::sessionBus(), nullptr))
    , m_authentication(FrameworkCredentials::datapointAuthentication())
    , m_unanswered(std::make_shared<UnansweredCalls>(kSourceUnit, "The router"))
{
    // Set on the proxy, so both blocking and watched calls give up after this time.
    m_router->setTimeout(kCallTimeoutMs);
}

BusQueryCANIPRouter::~BusQueryCANIPRouter()
{
    delete m_router;
}

int BusQueryCANIPRouter::callTimeout() const
{
    return m_router ? m_router->timeout() : -1;
}

bool BusQueryCANIPRouter::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    if (!m_router) {
        LOGF_FROM(kSourceUnit, LogLevel::Error, "Cannot get hold of ZUV plugin.");
        return false;
    }
    QDBusPendingReply<QByteArray> reply = m_router->ProcessCANIP(
        QByteArray(), m_authentication,
        CANIPDatapointExchange::request(line, CANIP_FUNCTION_READ, kQosLevel, node, index, subIndex));
    // Blocks the calling thread until the answer arrives or the timeout ends.
    reply.waitForFinished();
    if (reply.isError()) {
        // The caller's buffer is emptied, so no stale bytes pass for data.
        value->clear();
        LOGF_FROM(kSourceUnit, LogLevel::Error, "Reply-error=%s", reply.error().message().toLatin1().constData());
        m_unanswered->noteLogged(reply.error());
        return false;
    }
    m_unanswered->note("getCanData", QDBusError());
    *value = reply.value();
    return CANIPDatapointExchange::takeReadAnswer(kSourceUnit, value, m_undecodableRun);
}

bool BusQueryCANIPRouter::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value)
{
    if (!m_router) {
        LOGF_FROM(kSourceUnit, LogLevel::Error, "Cannot get hold of ZUV plugin.");
        return false;
    }
    QDBusPendingReply<QByteArray> reply = m_router->ProcessCANIP(
        QByteArray(), m_authentication,
        CANIPDatapointExchange::request(line, CANIP_FUNCTION_WRITE, kQosLevel, node, index, subIndex, value));
    reply.waitForFinished();
    // note() runs first, so each write's outcome reaches the record; a true result from it fails
    // the write just as an error does.
    if (m_unanswered->note("setCanData", reply.error()) || reply.isError())
        return false;
    // A reply that arrived still fails unless it reads as an acknowledgement.
    return CANIPDatapointExchange::isWriteAcknowledged(kSourceUnit, reply.value(), m_undecodableRun);
}

void BusQueryCANIPRouter::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                                     BusReadCallback callback)
{
    if (!m_router) {
        // Without a proxy, the callback still gets a failure with this text, through
        // DeferredAnswer.
        DeferredAnswer::read(std::move(callback), false, QByteArray(), "ZUV Handler not initialized");
        return;
    }
    // The shared record goes along with the callback, so the watch can note whether the router
    // answered.
    CANIPDatapointExchange::watchRead(
        m_router->ProcessCANIP(
            QByteArray(), m_authentication,
            CANIPDatapointExchange::request(line, CANIP_FUNCTION_READ, kQosLevel, node, index, subIndex)),
        std::move(callback), m_unanswered);
}

void BusQueryCANIPRouter::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                                     BusWriteCallback callback)
{
    if (!m_router) {
        DeferredAnswer::write(std::move(callback), false, "ZUV Handler not initialized");
        return;
    }
    CANIPDatapointExchange::watchWrite(
        m_router->ProcessCANIP(
            QByteArray(), m_authentication,
            CANIPDatapointExchange::request(line, CANIP_FUNCTION_WRITE, kQosLevel, node, index, subIndex, value)),
        std::move(callback), m_unanswered);
}

uint8_t BusQueryCANIPRouter::getOwnNodeId(uint8_t)
{
    return 0xFF;
}
