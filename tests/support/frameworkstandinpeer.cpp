/*
 * start() launches the program through QProcess, waits for it to start, then waits for the control
 * service to appear on the session bus. stop() terminates the process and waits for that name to
 * vanish. control() and calls() send blocking method calls to the control service. waitFor() does
 * both waits by watching the bus.
 */
#include "frameworkstandinpeer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QSignalSpy>

namespace {

// Used both as the control service name and as its interface name.
const QString kControlService = QStringLiteral("nl.kvo.tavrino.FrameworkStandIn");

} // namespace

FrameworkStandInPeer::FrameworkStandInPeer(const QString &program)
    : m_program(program)
{
    // The child's error output goes to the test's own, so its messages show in the test log.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

FrameworkStandInPeer::~FrameworkStandInPeer()
{
    stop();
}

bool FrameworkStandInPeer::isRegistered(const QString &service)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(service);
}

bool FrameworkStandInPeer::waitFor(const QString &service, bool registered, int timeoutMs)
{
    // The watcher and spy exist before the current state is checked, so a change between the check
    // and the wait is still caught.
    QDBusServiceWatcher watcher(service, QDBusConnection::sessionBus(),
                                registered ? QDBusServiceWatcher::WatchForRegistration
                                           : QDBusServiceWatcher::WatchForUnregistration);
    QSignalSpy spy(&watcher, registered ? &QDBusServiceWatcher::serviceRegistered
                                        : &QDBusServiceWatcher::serviceUnregistered);
    if (isRegistered(service) == registered)
        return true;
    // After a timeout the state is checked once more, in case the change came without a signal
    // reaching the spy.
    return spy.wait(timeoutMs) || isRegistered(service) == registered;
}

bool FrameworkStandInPeer::start(const QStringList &arguments)
{
    // Refuses to start when the control service is already registered.
    if (isRegistered(kControlService))
        return false; // another stand-in is on the bus
    m_process.start(m_program, arguments);
    if (!m_process.waitForStarted())
        return false;
    // The control service is taken last, after every service asked for.
    return waitFor(kControlService, true);
}

bool FrameworkStandInPeer::stop()
{
    // A process that never started or has already ended counts as stopped, and the bus is not
    // checked.
    if (m_process.state() == QProcess::NotRunning)
        return true;
    m_process.terminate();
    m_process.waitForFinished();
    return waitFor(kControlService, false);
}

bool FrameworkStandInPeer::control(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kControlService, QStringLiteral("/nl/kvo/tavrino/FrameworkStandIn"),
                                                       kControlService, method);
    call.setArguments(arguments);
    // Blocks until an answer arrives. Only a normal reply counts as success.
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

QStringList FrameworkStandInPeer::calls()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kControlService, QStringLiteral("/nl/kvo/tavrino/FrameworkStandIn"), kControlService, QStringLiteral("Calls"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    // On failure it returns a single line holding the error text, so a list comparison in the test
    // shows the cause.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {QStringLiteral("no answer: ") + reply.errorMessage()};
    return reply.arguments().first().toStringList();
}
