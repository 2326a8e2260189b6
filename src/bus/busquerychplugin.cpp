/*
 * Reaches the CAN handler plug-in through its generated D-Bus proxy. Blocking reads and writes
 * wait on the pending reply and log failures with the bus address. The asynchronous forms pass
 * success or a runtime_error to the callback from a queued watcher slot. getOwnNodeId asks for the
 * unit's node id and then pauses through m_pause, which setPause can replace. The plug-in's reset
 * signal is passed on as hasReset.
 */
#include "bus/busquerychplugin.h"

#include "bus/nlkvoqxpluginscanhandlerinterface.h"
#include "foundation/logger.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QMutex>
#include <QTimer>
#include <QWaitCondition>

#include <stdexcept>

// The log names this execution's source unit, whatever the file is called.

namespace {

// Failure text for calls made without a proxy.
const char *const kNotInitialized = "CAN Handler not initialized";
// Failure text for an invalid asynchronous reply.
const char *const kInvalidReply = "DBus reply was invalid.";

// The default pause: it holds the calling thread for the given number of milliseconds.
void waitFor(unsigned long milliseconds)
{
    // Nothing wakes this condition: the wait always runs out.
    QMutex mutex;
    QWaitCondition condition;
    QMutexLocker lock(&mutex);
    condition.wait(&mutex, milliseconds);
}

std::exception_ptr failure(const char *text)
{
    // Wraps the text in a runtime_error that the callback can rethrow.
    return std::make_exception_ptr(std::runtime_error(text));
}

// The generated proxy marshals the interface's structures, which D-Bus must
// know before the first call.
NlKvoQxPluginsCanHandlerInterface *newCanHandlerInterface()
{
    registerCanHandlerTypes();
    return new NlKvoQxPluginsCanHandlerInterface(QStringLiteral("nl.kvo.qx.plugins.CanHandler"),
                                                 QStringLiteral("/nl/kvo/qx/plugins/CanHandler"),
                                                 QDBusConnection::sessionBus(), nullptr);
}

} // namespace

BusQueryCHPlugin::BusQueryCHPlugin(QObject *parent)
    : QObject(parent)
    , m_canHandler(newCanHandlerInterface())
    , m_pause(waitFor)
{
    connect(m_canHandler, &NlKvoQxPluginsCanHandlerInterface::CanHandlerReset, this, &BusQueryCHPlugin::hasReset,
            Qt::UniqueConnection);
}

BusQueryCHPlugin::~BusQueryCHPlugin()
{
    delete m_canHandler;
}

void BusQueryCHPlugin::setPause(Pause pause)
{
    // An empty function restores the default wait, so m_pause always holds a callable.
    m_pause = pause ? std::move(pause) : Pause(waitFor);
}

bool BusQueryCHPlugin::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    if (!m_canHandler) {
        LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Cannot get hold of CanHandler plugin.");
        return false;
    }
    QDBusPendingReply<QByteArray> reply = m_canHandler->GetCanData(line, node, index, subIndex);
    reply.waitForFinished();
    // isValid is false for any error reply; the error's name and message are then logged with the
    // address.
    if (reply.isValid()) {
        *value = reply.value();
        return true;
    }
    // The caller's buffer is emptied on failure.
    value->clear();
    const QDBusError error = reply.error();
    LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Reply-error=%s %s at line %d, node 0x%x, idx 0x%x, subidx 0x%x",
           error.name().toLatin1().constData(), error.message().toLatin1().constData(), line, node, index, subIndex);
    // The plug-in reports a bus that needs resetting with this code.
    if (error.name().contains(QLatin1String("1638")) || error.message().contains(QLatin1String("1638")))
        LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Resetting BUS!");
    return false;
}

bool BusQueryCHPlugin::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value)
{
    if (!m_canHandler) {
        LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Cannot get hold of CanHandler plugin.");
        return false;
    }
    // The plug-in answers with an int that is never inspected; only the reply's validity counts.
    QDBusPendingReply<int> reply = m_canHandler->SetCanData(line, node, index, subIndex, value);
    reply.waitForFinished();
    if (reply.isValid())
        return true;
    // Only the error name is logged here, not its message.
    LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Reply-error=%s at line %d, node 0x%x, idx 0x%x, subidx 0x%x",
           reply.error().name().toLatin1().constData(), line, node, index, subIndex);
    return false;
}

void BusQueryCHPlugin::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                                  BusReadCallback callback)
{
    if (!m_canHandler) {
        // The callback runs from the event loop, not inside this call, just as a D-Bus answer
        // would.
        QTimer::singleShot(0, [callback] { callback(failure(kNotInitialized), QByteArray()); });
        return;
    }
    // The watcher has no parent and deletes itself after the callback runs.
    auto *watcher = new QDBusPendingCallWatcher(m_canHandler->GetCanData(line, node, index, subIndex));
    // The watcher is also the context object, so the connection ends with it. Queuing runs the
    // slot on a later event-loop pass.
    connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher,
        [callback](QDBusPendingCallWatcher *finished) {
            const QDBusPendingReply<QByteArray> reply = *finished;
            // An invalid reply reaches the callback as a runtime_error with empty data.
            if (reply.isValid())
                callback(nullptr, reply.value());
            else
                callback(failure(kInvalidReply), QByteArray());
            // deleteLater is used because the watcher is the sender of the slot now running.
            finished->deleteLater();
        },
        Qt::QueuedConnection);
}

void BusQueryCHPlugin::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                                  BusWriteCallback callback)
{
    if (!m_canHandler) {
        QTimer::singleShot(0, [callback] { callback(failure(kNotInitialized)); });
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(m_canHandler->SetCanData(line, node, index, subIndex, value));
    connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher,
        [callback](QDBusPendingCallWatcher *finished) {
            const QDBusPendingReply<int> reply = *finished;
            // A null exception pointer tells the callback the write succeeded.
            callback(reply.isValid() ? nullptr : failure(kInvalidReply));
            finished->deleteLater();
        },
        Qt::QueuedConnection);
}

uint8_t BusQueryCHPlugin::getOwnNodeId(uint8_t line)
{
    // 0 stands for no node id in every failure below.
    uint8_t result = 0;
    if (!m_canHandler) {
        // Without a proxy no call is made, but the pause below still runs.
        LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Canhandler not initialised, returning 0x0");
    } else {
        QDBusPendingReply<int> reply = m_canHandler->GetOwnNodeId(line);
        reply.waitForFinished();
        if (reply.isValid()) {
            const int nodeId = reply.value();
            // Node ids on the bus run from 0 to 254; anything else is no id.
            if (nodeId < 0 || nodeId > 254)
                LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Invalid NodeId (%d) - returning 0x00", nodeId);
            else
                result = static_cast<uint8_t>(nodeId);
        } else {
            // What the peer (or the bus, for a peer that is gone) answered.
            const QDBusError error = reply.error();
            LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Reply-error=%s %s at line %d",
                      error.name().toLatin1().constData(), error.message().toLatin1().constData(), line);
            LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Couldn't get our NodeId - returning 0x0");
        }
    }

    // The pause runs whether or not an id came back. With the default pause that is 1 s always,
    // then 2 s more after a non-zero id, so a good answer takes at least 3 s.
    m_pause(1000);
    // A node id of 0 counts as no id, even when the plug-in answered 0.
    if (result != 0)
        m_pause(2000);
    else
        LOGF_FROM("busqueryexecution_chplugin", LogLevel::Error, "Did not get a node-id from the busquery layer!");
    return result;
}
