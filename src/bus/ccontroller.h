#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <functional>
#include <memory>

class CANIPRouterProducerAdaptor;
class IConfigurationManager;
class QJsonObject;
class NlKvoQxFrameworkCANIPRouterInterface;
class PluginControlAdaptor;
class QDBusPendingCallWatcher;

// The framework side of a plug-in, for a concrete plug-in to derive from. It
// publishes the plug-in at "/nl/kvo/qx/plugins/Tavrino" under
// "nl.kvo.qx.plugins.Tavrino", runs the framework's plug-in life cycle with a
// heartbeat (PluginControlAdaptor), tells the framework's CANIP router which
// messages the plug-in wants and hands it what the router brings
// (CANIPRouterProducerAdaptor), sends event queries to the router, and routes
// Qt's own messages into the log. Its settings come from the framework's
// configuration service.
//
// The framework's calls are taken from whoever sends them: the peers of the
// framework are not known here.
class CController : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    CController();
    ~CController() override;

    // The plug-in's own set-up, once the filter, the heartbeat and the router
    // proxy are in place.
    virtual void OnInitialize() = 0;
    // The plug-in's start, from the running event loop.
    virtual void OnActivate() = 0;
    // The plug-in's own stop, before the heartbeat stops.
    virtual void OnShutdown() = 0;
    // The plug-in's answer to a CANIP message the router hands to it.
    virtual QByteArray HandleCANIP(const QString &sender, const QByteArray &handle, int auth,
                                   const QByteArray &payload) = 0;
    // The plug-in's answer to an event the router hands to it.
    virtual QByteArray HandleEvent(const QString &event, const QByteArray &payload) = 0;

    // The name of a life-cycle state (0 NOT_RUNNING, 1 INITIALIZE, 2 ACTIVE,
    // 3 SHUTDOWN, 4 EXCEPTION); empty for a value that is none.
    static QString stateName(int state);

    // The CANIP filter a "CanipRouterFilter" section of the configuration
    // service gives: the codes of "Functions", "NodeIDs" and "ObjectIDs" as
    // decimal numbers separated by "," (empty parts dropped, a part that is
    // no number counts as 0), "EventNames" separated by "," (empty ones
    // dropped), "QosQueueName" and "Priority".
    struct CanipFilter
    {
        QList<int> functions;
        QList<int> nodes;
        QList<int> objects;
        QStringList events;
        QString qosQueueName;
        int priority = 0;
    };
    static CanipFilter canipFilterOf(const QJsonObject &section);
    // "IntervalTimeInMs" of a "HeartBeat" section, kept in 16 bits as the
    // framework's peers keep it; 0 when it is missing or no number.
    static quint16 heartbeatIntervalOf(const QJsonObject &section);

signals:
    // Declared for plug-ins; the heartbeat itself goes out through the
    // control adaptor's own signal.
    void HeartBeat();
    void StateTransition(int OldState, int NewState);
    void FinishedShuttingDown();

public slots:
    void SendHeartBeat();

public:
    Q_INVOKABLE void Initialize();
    Q_INVOKABLE void Activate();
    Q_INVOKABLE void Shutdown();
    Q_INVOKABLE int GetCurrentState();
    // In EXCEPTION the exception text; otherwise a D-Bus caller gets NoReply.
    Q_INVOKABLE QString GetException();
    Q_INVOKABLE int GetShutdownTimeOut();

    // The CANIP filter. The forms with a result return the function filter
    // and are what the router is answered with; the others are kept for
    // callers of the older interface.
    Q_INVOKABLE void GetCANIPRegistration(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                          QList<int> &rObjectFilter, QStringList &rEventFilter,
                                          QString &rQosQueueName);
    Q_INVOKABLE void GetCANIPRegistrationWithPriority(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                                      QList<int> &rObjectFilter, QStringList &rEventFilter,
                                                      QString &rQosQueueName, int &rPriority);
    Q_INVOKABLE QList<int> GetCANIPRegistration(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                                QStringList &rEventFilter, QString &rQosQueueName);
    Q_INVOKABLE QList<int> GetCANIPRegistrationWithPriority(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                                            QStringList &rEventFilter, QString &rQosQueueName,
                                                            int &rPriority);
    Q_INVOKABLE QByteArray OnProcessEvent(const QString &event, const QByteArray &payload);
    Q_INVOKABLE QByteArray OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth,
                                          const QByteArray &payload);

public slots:
    // Default handler of event replies: logs an error reply.
    void ReplyProcessEvent(QDBusPendingCallWatcher *watcher);

protected:
    // Fills the CANIP filter from the configuration service; a missing
    // section keeps the filter as it is.
    virtual void ReadCanipFilter();
    // Sets up the heartbeat from the configuration service (5000 ms unless a
    // period of 100 ms or more is configured) and starts it.
    virtual void StartHeartbeat();

    // Moves to the state when the life cycle allows it; a refusal is logged
    // and answers a D-Bus caller with AccessDenied.
    bool ChangeState(int requestedState);
    // Moves to ACTIVE and calls Activate after the delay.
    void ScheduleActivation(int delayMs);
    void SetExceptionMessage(const QString &text);
    // Asks the router about an event and hands a normal reply's bytes to the
    // call-back before returning. Nothing is sent before Initialize or after
    // Shutdown.
    void QueryEvent(const QString &eventName, const QByteArray &payload,
                    const std::function<void(const QByteArray &)> &callback);
    // The same without waiting: the finished watcher goes, queued, to the
    // receiver's member (a SLOT() signature taking a QDBusPendingCallWatcher
    // pointer, which then owns it), or to ReplyProcessEvent.
    void QueryEventAsync(const QString &eventName, const QByteArray &payload, QObject *receiver = nullptr,
                         const char *member = nullptr);

private:
    QPointer<CANIPRouterProducerAdaptor> m_producerAdaptor;
    std::shared_ptr<IConfigurationManager> m_configuration;
    QPointer<NlKvoQxFrameworkCANIPRouterInterface> m_router;
    QList<int> m_functionFilter;
    QList<int> m_nodeFilter;
    QList<int> m_objectFilter;
    // Until a filter has been read: no codes, one empty event name, a queue
    // name of the one character 0xFF and priority 255.
    QStringList m_eventFilter {QString()};
    QString m_qosQueueName {QChar(0xFF)};
    int m_priority = 255;
    QDBusConnection m_connection;
    QPointer<PluginControlAdaptor> m_controlAdaptor;
    int m_state = 0;
    QString m_exceptionText;
    QTimer m_heartbeatTimer;
    quint16 m_heartbeatInterval = 5000;
};

// Qt's message handler while a controller exists (and after): every Qt
// message becomes a log line, with the code location when Qt knows it.
void RedirectQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
