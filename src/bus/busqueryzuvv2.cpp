/*
 * Sends each datapoint read and write as one CAN-IP request built by CANIPDatapointExchange,
 * through the plug-in's OnProcessCANIP D-Bus method. Each call carries a fixed sender name, an
 * empty second argument and the authentication value taken at construction. The blocking forms
 * wait on the pending reply and decode it here, while the call-back forms hand the pending reply
 * to watchRead or watchWrite. Both blocking forms pass the same m_undecodableRun to the decoder.
 */
#include "bus/busqueryzuvv2.h"

#include "bus/canipdatapointexchange.h"
#include "bus/deferredanswer.h"
#include "bus/frameworkcredentials.h"
#include "bus/nlkvoqxframeworkcaniprouterproducerinterface.h"
#include "foundation/logger.h"

#include <QDBusConnection>

namespace {

const char *const kZuvSourceUnit = "busqueryexecution_zuv_V2";
const char *const kZuvNotInitialized = "ZUV Handler not initialized";
// The name under which the plug-in knows this program.
const QString kSender = QStringLiteral("Tavrino");

// A zone's room temperatures travel at a quality of service of their own.
uint8_t qosLevelOf(uint16_t index)
{
    // Indexes 0x5404 and 0x5434 get level 1 and every other index gets 21, for reads and writes
    // alike; for example, 0x2001 travels at 21.
    return (index == 0x5404 || index == 0x5434) ? 1 : 21;
}

QByteArray readRequest(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex)
{
    return CANIPDatapointExchange::request(line, CANIP_FUNCTION_READ, qosLevelOf(index), node, index, subIndex);
}

QByteArray writeRequest(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const QByteArray &value)
{
    return CANIPDatapointExchange::request(line, CANIP_FUNCTION_WRITE, qosLevelOf(index), node, index, subIndex,
                                           value);
}

} // namespace

BusQueryZUVV2::BusQueryZUVV2(QObject *parent)
    : QObject(parent)
    , m_plugin(new NlKvoQxFrameworkCANIPRouterProducerInterface(QStringLiteral("nl.kvo.qx.plugins.ZuvPlugin"),
                                                                QStringLiteral("/nl/kvo/qx/plugins/ZuvPlugin"),
                                                                QDBusConnection::sessionBus(), nullptr))
    , m_authentication(FrameworkCredentials::datapointAuthentication())
{
}

BusQueryZUVV2::~BusQueryZUVV2()
{
    delete m_plugin;
}

bool BusQueryZUVV2::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    if (!m_plugin) {
        LOGF_FROM(kZuvSourceUnit, LogLevel::Error, "Cannot get hold of ZUV plugin.");
        return false;
    }
    QDBusPendingReply<QByteArray> reply =
        m_plugin->OnProcessCANIP(kSender, QByteArray(), m_authentication, readRequest(line, node, index, subIndex));
    // Blocks the calling thread until the answer or the D-Bus timeout arrives.
    reply.waitForFinished();
    if (reply.isError()) {
        // The destination is emptied so that no earlier contents look like an answer.
        value->clear();
        LOGF_FROM(kZuvSourceUnit, LogLevel::Error, "Reply-error=%s", reply.error().name().toLatin1().constData());
        return false;
    }
    *value = reply.value();
    // The raw answer is decoded in place; success depends on the decoder, not only on the D-Bus
    // call.
    return CANIPDatapointExchange::takeReadAnswer(kZuvSourceUnit, value, m_undecodableRun);
}

bool BusQueryZUVV2::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value)
{
    if (!m_plugin) {
        LOGF_FROM(kZuvSourceUnit, LogLevel::Error, "Cannot get hold of ZUV plugin.");
        return false;
    }
    QDBusPendingReply<QByteArray> reply = m_plugin->OnProcessCANIP(kSender, QByteArray(), m_authentication,
                                                                   writeRequest(line, node, index, subIndex, value));
    reply.waitForFinished();
    // Unlike reads, a D-Bus error on a write is not logged.
    if (reply.isError())
        return false;
    return CANIPDatapointExchange::isWriteAcknowledged(kZuvSourceUnit, reply.value(), m_undecodableRun);
}

void BusQueryZUVV2::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                               BusReadCallback callback)
{
    if (line != 0) {
        DeferredAnswer::read(std::move(callback), false, QByteArray(), "Unsupported line id");
        return;
    }
    if (!m_plugin) {
        DeferredAnswer::read(std::move(callback), false, QByteArray(), kZuvNotInitialized);
        return;
    }
    // The call returns without waiting; the pending reply and the call-back go to watchRead.
    CANIPDatapointExchange::watchRead(
        m_plugin->OnProcessCANIP(kSender, QByteArray(), m_authentication, readRequest(0, node, index, subIndex)),
        std::move(callback));
}

void BusQueryZUVV2::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                               BusWriteCallback callback)
{
    if (line != 0) {
        DeferredAnswer::write(std::move(callback), false, "Unsupported line id");
        return;
    }
    if (!m_plugin) {
        DeferredAnswer::write(std::move(callback), false, kZuvNotInitialized);
        return;
    }
    CANIPDatapointExchange::watchWrite(m_plugin->OnProcessCANIP(kSender, QByteArray(), m_authentication,
                                                                writeRequest(0, node, index, subIndex, value)),
                                       std::move(callback));
}

uint8_t BusQueryZUVV2::getOwnNodeId(uint8_t)
{
    return 0xFF;
}
