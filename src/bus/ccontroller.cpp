/*
 * Runs the plug-in's life cycle over the session bus. The constructor registers the object and the
 * service, and any failure moves the controller to EXCEPTION. Initialize reads the CANIP filter,
 * starts the heartbeat, creates the router proxy and calls OnInitialize; the state then moves to
 * ACTIVE at once, and Activate runs from the event loop after 100 ms. Shutdown calls OnShutdown,
 * stops the heartbeat and deletes the proxy. Every state change goes through ChangeState and its
 * table of allowed targets. The registration getters return the filter that was read, and event
 * queries go to the router proxy, either waiting for the reply or through a watcher.
 */
#include "bus/ccontroller.h"

#include "bus/caniprouterproduceradaptor.h"
#include "bus/configurationmanager.h"
#include "bus/nlkvoqxframeworkcaniprouterinterface.h"
#include "bus/plugincontroladaptor.h"
#include "foundation/logger.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QJsonObject>

#include <utility>

namespace {

// The values are row indices into kAllowedTargets and kStateNames, so all three must keep the same
// order.
enum : int { NotRunning = 0, Initializing = 1, Active = 2, ShuttingDown = 3, Exception = 4 };

const char *const kStateNames[] = {"NOT_RUNNING", "INITIALIZE", "ACTIVE", "SHUTDOWN", "EXCEPTION"};

// The states a request may lead to from each state; -1 is an empty place.
const int kAllowedTargets[5][4] = {
    {NotRunning, Initializing, ShuttingDown, Exception},
    {Active, ShuttingDown, Exception, -1},
    {ShuttingDown, Exception, -1, -1},
    {Exception, -1, -1, -1},
    {ShuttingDown, Exception, -1, -1},
};

const QString kPluginName = QStringLiteral("Tavrino");
const QString kServiceName = QStringLiteral("nl.kvo.qx.plugins.Tavrino");
const QString kObjectPath = QStringLiteral("/nl/kvo/qx/plugins/Tavrino");
constexpr quint16 kDefaultHeartbeatMs = 5000;
constexpr int kActivationDelayMs = 100;

// Decimal numbers separated by ","; empty parts are dropped, a part that is
// no number counts as 0.
QList<int> numbersOf(const QJsonValue &value)
{
    // For example, "3,,12" gives [3, 12] and "3,a" gives [3, 0]. A value that is not a JSON string
    // gives an empty list, because toString() returns an empty string for it.
    QList<int> numbers;
    const QStringList parts = value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    numbers.reserve(parts.size());
    for (const QString &part : parts)
        numbers.append(part.toInt(nullptr, 10));
    return numbers;
}

} // namespace

QString CController::stateName(int state)
{
    return (state >= 0 && state < 5) ? QString::fromLatin1(kStateNames[state]) : QString();
}

CController::CController()
    : QObject(nullptr)
    , m_connection(QDBusConnection::sessionBus())
{
    m_controlAdaptor = new PluginControlAdaptor(this);

    LogStream(LogLevel::Debug) << "Constructing CController";
    LogStream(LogLevel::Debug) << "Redirecting internal qt messages to application logger";
    // The handler is process-wide and is not removed by the destructor.
    qInstallMessageHandler(RedirectQtMessage);

    m_producerAdaptor = new CANIPRouterProducerAdaptor(this);
    m_configuration = std::make_shared<ConfigurationManager>();

    // A failure here only marks EXCEPTION and does not store any exception text. The service
    // registration below is still attempted.
    if (m_connection.registerObject(kObjectPath, this)) {
        LogStream(LogLevel::Notice) << "Registration of object (" << kObjectPath << ") to the DBus succeeded";
    } else {
        LogStream(LogLevel::Critical) << "Registration of object (" << kObjectPath << ") to the DBus failed";
        ChangeState(Exception);
    }

    // With DontQueueService, a name that is already taken returns ServiceNotRegistered instead of
    // waiting in the queue. AllowReplacement lets another process take the name over later.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_connection.interface()->registerService(kServiceName, QDBusConnectionInterface::DontQueueService,
                                                  QDBusConnectionInterface::AllowReplacement);
    if (!reply.isValid()) {
        LogStream(LogLevel::Critical) << "Registration of services (" << kServiceName
                                      << ") to the DBus failed (invalid reply while registing)";
        // The stored text is what GetException returns once the state is EXCEPTION.
        SetExceptionMessage(QStringLiteral("Registration of services to the DBus failed (invalid reply while registing)"));
        ChangeState(Exception);
        return;
    }
    // Moving to EXCEPTION while already in EXCEPTION is allowed by row 4, so a second failure is
    // still recorded.
    switch (reply.value()) {
    case QDBusConnectionInterface::ServiceRegistered:
        LogStream(LogLevel::Notice) << "Registration of service (" << kServiceName << ") to the DBus succeeded";
        break;
    case QDBusConnectionInterface::ServiceNotRegistered: {
        const QString text = QStringLiteral("Registration of services (%1) to the DBus failed (registerService "
                                            "reply=ServiceNotRegistered)")
                                 .arg(kServiceName);
        LogStream(LogLevel::Critical) << text;
        SetExceptionMessage(text);
        ChangeState(Exception);
        break;
    }
    case QDBusConnectionInterface::ServiceQueued: {
        const QString text = QStringLiteral("Registration of services (%1) to the DBus failed (registerService "
                                            "reply=ServiceQueued should not happen)")
                                 .arg(kServiceName);
        LogStream(LogLevel::Critical) << text;
        SetExceptionMessage(text);
        ChangeState(Exception);
        break;
    }
    default:
        LogStream(LogLevel::Critical) << "QDBusConnectionInterface unkown case";
        ChangeState(Exception);
        break;
    }
}

CController::~CController()
{
    // The proxy has no parent, so the controller deletes it here. After Shutdown the QPointer is
    // already null, and deleting null does nothing.
    delete m_router.data();
}

bool CController::ChangeState(int requestedState)
{
    // Example: the current state is ACTIVE and INITIALIZE is requested. Row 2 has no 1, so the
    // request is declined and logged as "from ACTIVE to INITIALIZE". A D-Bus caller gets
    // AccessDenied, while a local caller only sees false.
    const int current = m_state;
    for (int target : kAllowedTargets[current]) {
        if (target != requestedState)
            continue;
        m_state = requestedState;
        // The signal is emitted after m_state is updated, so receivers already see the new state.
        emit StateTransition(current, requestedState);
        LogStream(LogLevel::Info) << "Plugin state changed from " << stateName(current) << " to "
                                  << stateName(requestedState);
        return true;
    }
    const QString text = QStringLiteral("Plugin state change request from %1 to %2 declined")
                             .arg(stateName(current), stateName(requestedState));
    LogStream(LogLevel::Error) << text;
    if (calledFromDBus())
        sendErrorReply(QDBusError::AccessDenied, text);
    return false;
}

void CController::SetExceptionMessage(const QString &text)
{
    m_exceptionText = text;
}

void CController::Initialize()
{
    // Only NOT_RUNNING allows this step. A controller that fell into EXCEPTION during construction
    // never initializes.
    if (!ChangeState(Initializing))
        return;
    ReadCanipFilter();
    StartHeartbeat();
    // The proxy is created after the filter and the heartbeat are set up and before OnInitialize,
    // so the plug-in can already query the router from there.
    m_router = new NlKvoQxFrameworkCANIPRouterInterface(QStringLiteral("nl.kvo.qx.framework.CANIPRouter"),
                                                       QStringLiteral("/nl/kvo/qx/framework/CANIPRouter"),
                                                       m_connection, nullptr);
    OnInitialize();
    ScheduleActivation(kActivationDelayMs);
    LogStream(LogLevel::Warning) << "Plugin will be activated. If nothing happens here, the event loop is probably "
                                    "not running. Please check if the event loop is started from your application's "
                                    "main (app.exec())";
}

void CController::ScheduleActivation(int delayMs)
{
    // If OnInitialize moved the controller to EXCEPTION or SHUTDOWN, this change is declined and
    // Activate is never queued. Because the timer has this as its context, it is dropped if the
    // controller is destroyed first.
    if (!ChangeState(Active))
        return;
    QTimer::singleShot(delayMs, this, &CController::Activate);
}

void CController::Activate()
{
    // Activate does not check the state, so a direct call runs OnActivate in any state.
    LogStream(LogLevel::Warning) << "Plugin being activated. This log message means that the event loop is running "
                                    "correctly";
    OnActivate();
}

void CController::Shutdown()
{
    // Shutdown is allowed from every state except SHUTDOWN itself, so a repeated Shutdown is
    // declined.
    if (!ChangeState(ShuttingDown))
        return;
    LogStream(LogLevel::Notice) << "Shutting down";
    // OnShutdown runs while the heartbeat and the router proxy still exist. Deleting the proxy
    // afterwards nulls m_router, so later QueryEvent calls send nothing.
    OnShutdown();
    m_heartbeatTimer.stop();
    delete m_router.data();
    emit FinishedShuttingDown();
}

int CController::GetCurrentState()
{
    return m_state;
}

QString CController::GetException()
{
    if (m_state == Exception)
        return m_exceptionText;
    // A local caller gets an empty string and no error.
    if (calledFromDBus())
        sendErrorReply(QDBusError::NoReply,
                       QStringLiteral("Actual plugin state is not EXCEPTION but %1").arg(stateName(m_state)));
    return QString();
}

int CController::GetShutdownTimeOut()
{
    return 0;
}

void CController::StartHeartbeat()
{
    const QJsonObject settings = m_configuration->GetConfiguration(kPluginName, QStringLiteral("HeartBeat"));
    // An empty section, whether missing or unreadable, selects 5000 ms.
    if (settings.isEmpty()) {
        m_heartbeatInterval = kDefaultHeartbeatMs;
        LogStream(LogLevel::Error) << "Unable to retrieve hardbeat setting from the configuration manager, loading "
                                      "default";
    } else {
        m_heartbeatInterval = heartbeatIntervalOf(settings);
        // Values of 99 ms or less fall back to 5000 ms. Because of the 16-bit cut in
        // heartbeatIntervalOf, a configured 65536 becomes 0 and is replaced, while 70000 becomes
        // 4464 ms and is kept.
        if (m_heartbeatInterval <= 99) {
            LogStream(LogLevel::Error) << "Retrieved heartbeat setting from the configuration manager but value "
                                       << m_heartbeatInterval << " seems insanely fast, loading default";
            m_heartbeatInterval = kDefaultHeartbeatMs;
        }
    }
    // With UniqueConnection, a second call does not connect the slot twice. start() restarts the
    // timer with the new interval.
    connect(&m_heartbeatTimer, &QTimer::timeout, this, &CController::SendHeartBeat, Qt::UniqueConnection);
    LogStream(LogLevel::Info) << "Starting Heartbeat with interval " << m_heartbeatInterval << "ms";
    m_heartbeatTimer.start(m_heartbeatInterval);
}

void CController::SendHeartBeat()
{
    // The heartbeat is suppressed only in NOT_RUNNING and EXCEPTION. The state is logged as its
    // number.
    if (m_state == NotRunning || m_state == Exception) {
        LogStream(LogLevel::Warning) << "CController::SendHeartBeat didn't emit heartbeat due to state " << m_state;
        return;
    }
    // The QPointer is null if the adaptor has been deleted, and then nothing is emitted.
    if (m_controlAdaptor)
        emit m_controlAdaptor->HeartBeat();
}

void CController::ReadCanipFilter()
{
    const QJsonObject settings = m_configuration->GetConfiguration(kPluginName, QStringLiteral("CanipRouterFilter"));
    // All six filter members keep their current values. Before the first successful read these are
    // the defaults set in the header.
    if (settings.isEmpty()) {
        LogStream(LogLevel::Error) << "Unable to retrieve the CANIP filter settings from the configuration manager, "
                                      "loading default";
        return;
    }
    CanipFilter filter = canipFilterOf(settings);
    m_functionFilter = std::move(filter.functions);
    m_nodeFilter = std::move(filter.nodes);
    m_objectFilter = std::move(filter.objects);
    m_eventFilter = std::move(filter.events);
    m_qosQueueName = std::move(filter.qosQueueName);
    m_priority = filter.priority;
}

CController::CanipFilter CController::canipFilterOf(const QJsonObject &section)
{
    CanipFilter filter;
    filter.functions = numbersOf(section.value(QStringLiteral("Functions")));
    filter.nodes = numbersOf(section.value(QStringLiteral("NodeIDs")));
    filter.objects = numbersOf(section.value(QStringLiteral("ObjectIDs")));
    // Names are not trimmed, so "a, b" gives "a" and " b".
    filter.events =
        section.value(QStringLiteral("EventNames")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    filter.qosQueueName = section.value(QStringLiteral("QosQueueName")).toString();
    // A missing key, or a priority written as a string such as "5", gives 0, because
    // QJsonValue::toInt only converts JSON numbers.
    filter.priority = section.value(QStringLiteral("Priority")).toInt();
    return filter;
}

quint16 CController::heartbeatIntervalOf(const QJsonObject &section)
{
    // The cast keeps the low 16 bits: -1 becomes 65535, and a missing key becomes 0.
    return quint16(section.value(QStringLiteral("IntervalTimeInMs")).toInt());
}

void CController::GetCANIPRegistration(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                       QList<int> &rObjectFilter, QStringList &rEventFilter, QString &rQosQueueName)
{
    LogStream(LogLevel::Notice) << "CController::GetCANIPRegistration called (legacy method)";
    // The function filter comes from the result form, and the other lists are filled through the
    // references.
    rFunctionFilter = GetCANIPRegistration(rNodeFilter, rObjectFilter, rEventFilter, rQosQueueName);
}

void CController::GetCANIPRegistrationWithPriority(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                                   QList<int> &rObjectFilter, QStringList &rEventFilter,
                                                   QString &rQosQueueName, int &rPriority)
{
    rFunctionFilter =
        GetCANIPRegistrationWithPriority(rNodeFilter, rObjectFilter, rEventFilter, rQosQueueName, rPriority);
}

QList<int> CController::GetCANIPRegistration(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                             QStringList &rEventFilter, QString &rQosQueueName)
{
    // The out-parameters receive copies of the current filter, so a later ReadCanipFilter does not
    // change them.
    rNodeFilter = m_nodeFilter;
    rObjectFilter = m_objectFilter;
    rEventFilter = m_eventFilter;
    rQosQueueName = m_qosQueueName;
    return m_functionFilter;
}

QList<int> CController::GetCANIPRegistrationWithPriority(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                                         QStringList &rEventFilter, QString &rQosQueueName,
                                                         int &rPriority)
{
    rPriority = m_priority;
    return GetCANIPRegistration(rNodeFilter, rObjectFilter, rEventFilter, rQosQueueName);
}

QByteArray CController::OnProcessEvent(const QString &event, const QByteArray &payload)
{
    // The plug-in's bytes are returned unchanged.
    return HandleEvent(event, payload);
}

QByteArray CController::OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth,
                                       const QByteArray &payload)
{
    return HandleCANIP(sender, handle, auth, payload);
}

void CController::QueryEvent(const QString &eventName, const QByteArray &payload,
                             const std::function<void(const QByteArray &)> &callback)
{
    if (!m_router)
        return;
    // waitForFinished blocks this thread until the reply or the D-Bus timeout arrives. An error
    // reply is dropped without a call-back or a log line.
    QDBusPendingReply<QByteArray> reply = m_router->ProcessEvent(eventName, payload);
    reply.waitForFinished();
    if (!reply.isError() && callback)
        callback(reply.value());
}

void CController::QueryEventAsync(const QString &eventName, const QByteArray &payload, QObject *receiver,
                                  const char *member)
{
    if (!m_router)
        return;
    // The watcher's parent is the controller. A member string that does not match the signal fails
    // to connect, and the watcher then stays until the controller is destroyed.
    auto *watcher = new QDBusPendingCallWatcher(m_router->ProcessEvent(eventName, payload), this);
    if (receiver && member && *member)
        connect(watcher, SIGNAL(finished(QDBusPendingCallWatcher *)), receiver, member, Qt::QueuedConnection);
    else
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &CController::ReplyProcessEvent,
                Qt::QueuedConnection);
}

void CController::ReplyProcessEvent(QDBusPendingCallWatcher *watcher)
{
    const QDBusPendingReply<QByteArray> reply = *watcher;
    if (reply.isError())
        LogStream(LogLevel::Error) << "Reply-error= " << reply.error().name();
    // The watcher is the sender of the running signal, so it is deleted later instead of at once.
    watcher->deleteLater();
}

void RedirectQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    int level = LogLevel::Info;
    switch (type) {
    case QtDebugMsg:
        level = LogLevel::Debug;
        break;
    case QtWarningMsg:
        level = LogLevel::Warning;
        break;
    case QtCriticalMsg:
        level = LogLevel::Critical;
        break;
    // Qt still aborts after a fatal message; this handler only logs it at Emergency.
    case QtFatalMsg:
        level = LogLevel::Emergency;
        break;
    // QtInfoMsg and any other type are logged at Info.
    default:
        break;
    }
    // The line is 0 when Qt records no location, as in release builds without
    // QT_MESSAGELOGCONTEXT. Otherwise the line reads "file:line:function", then four spaces, then
    // the message.
    if (context.line > 0) {
        LogStream(level) << QString::fromUtf8(context.file) + QLatin1Char(':') + QString::number(context.line)
                + QLatin1Char(':') + QString::fromUtf8(context.function) + QLatin1String("    ") + message;
    } else {
        LogStream(level) << message;
    }
}
