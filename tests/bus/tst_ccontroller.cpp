#include "bus/ccontroller.h"
#include "bus/nlkvoqxframeworkcaniprouterproducerinterface.h"
#include "bus/nlkvoqxframeworkplugincontrolinterface.h"
#include "frameworkstandinpeer.h"
#include "logcapture.h"
#include "testmain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

// The object path the plug-in registers, matching its registration log line in publishesItself.
const QString kPath = QStringLiteral("/nl/kvo/qx/plugins/Tavrino");

// Waits for the reply, then delivers the signals that came in before it: the
// bus keeps the order of one sender's messages, so a signal the peer sent
// before replying is already queued for this thread once the reply is there.
// Without this the wait can end before such a signal is counted.
bool finishedAndDelivered(const QDBusPendingCall &call)
{
    // Gives up after 10 seconds and returns false, so the caller's QVERIFY fails instead of
    // hanging.
    if (!QTest::qWaitFor([&call] { return call.isFinished(); }, 10000))
        return false;
    // Delivers the posted signal events now, so a spy counts a signal the peer sent before its
    // reply.
    QCoreApplication::sendPostedEvents();
    return true;
}

} // namespace

// A concrete plug-in that records the controller's calls of its five
// operations and its state transitions, with the time since construction.
class TestPlugin : public CController
{
    Q_OBJECT
public:
    using CController::ChangeState;
    using CController::QueryEvent;
    using CController::QueryEventAsync;
    using CController::ReadCanipFilter;
    using CController::SetExceptionMessage;
    using CController::StartHeartbeat;

    TestPlugin()
    {
        m_clock.start();
        // Connected in the constructor so transitions made inside Initialize are recorded too; the
        // time of the move to state 2 is kept to measure how long activation is delayed.
        connect(this, &CController::StateTransition, this, [this](int from, int to) {
            steps << QStringLiteral("transition %1 %2").arg(from).arg(to);
            if (to == 2)
                transitionToActiveAt = m_clock.elapsed();
        });
    }

    QStringList steps;
    // Both stay -1 until the transition to state 2 and OnActivate happen.
    qint64 transitionToActiveAt = -1;
    qint64 activatedAt = -1;

    void OnInitialize() override { steps << QStringLiteral("OnInitialize"); }
    void OnActivate() override
    {
        activatedAt = m_clock.elapsed();
        steps << QStringLiteral("OnActivate");
    }
    void OnShutdown() override { steps << QStringLiteral("OnShutdown"); }
    // Both handlers return empty arrays; no test here relies on what they answer.
    QByteArray HandleCANIP(const QString &, const QByteArray &, int, const QByteArray &) override { return {}; }
    QByteArray HandleEvent(const QString &, const QByteArray &) override { return {}; }

private:
    QElapsedTimer m_clock;
};

// Receives the reply of an asynchronous event query.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // "not called" tells an unanswered query apart from an empty reply.
    QByteArray result = "not called";

public slots:
    void onReply(QDBusPendingCallWatcher *watcher)
    {
        const QDBusPendingReply<QByteArray> reply = *watcher;
        // An error reply becomes the text "error", so the test can compare a single QByteArray.
        result = reply.isError() ? QByteArray("error") : reply.value();
        // deleteLater, because the slot runs inside the watcher's own signal.
        watcher->deleteLater();
    }
};

// The plug-in controller on the test session bus, with the framework
// stand-in (router and configuration service, serving
// tests/data/bus/frameworkconfiguration.json) as a process of its own. The
// framework's calls come in over a second connection, as from another process.
class TestCController : public QObject
{
    Q_OBJECT

    static inline const QString kService = QStringLiteral("nl.kvo.qx.plugins.Tavrino");

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void publishesItself();
    void nameOwnedElsewhere();
    void initializeOverDBus();
    void heartbeatWithheldInException();
    void shutdown();
    void transitionTable_data();
    void transitionTable();
    void heartbeatInterval_data();
    void heartbeatInterval();
    void canipFilter_data();
    void canipFilter();
    void eventQueries();
    void qtMessagesIntoTheLog_data();
    void qtMessagesIntoTheLog();
    void qtMessageHandlerInstalled();

private:
    void releaseName();

    FrameworkStandInPeer m_peer {QStringLiteral(FRAMEWORK_STANDIN_PATH)};
    // A placeholder until initTestCase opens a named connection of its own, so the framework calls
    // reach the plug-in from another bus client than its own session connection.
    QDBusConnection m_client {QString()};
};

void TestCController::initTestCase()
{
    // Stops at once if the service name is already taken on the test bus, since the plug-ins in
    // these tests register under it.
    QVERIFY2(!FrameworkStandInPeer::isRegistered(kService), "another Tavrino plug-in is on the test bus");
    QVERIFY(m_peer.start({"--services", "router,config", "--config",
                          TAVRINO_TEST_DATA_DIR "/bus/frameworkconfiguration.json"}));
    m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tst-ccontroller"));
    QVERIFY(m_client.isConnected());
}

void TestCController::init()
{
    QVERIFY(m_peer.control(QStringLiteral("ClearFaults")));
    QVERIFY(m_peer.control(QStringLiteral("ClearCalls")));
}

void TestCController::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("tst-ccontroller"));
    m_peer.stop();
}

void TestCController::releaseName()
{
    // Drops the name on the shared session connection and waits until the bus reports it gone, so
    // the next CController registers it anew.
    QDBusConnection::sessionBus().interface()->unregisterService(kService);
    QVERIFY(FrameworkStandInPeer::waitFor(kService, false));
}

void TestCController::publishesItself()
{
    releaseName();
    LogCapture capture;
    TestPlugin plugin;
    const QStringList lines = capture.lines();
    // Exactly four lines, in this order: construction, the redirect of Qt messages, then the
    // object path before the service name.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).contains("DEBUG") && lines.at(0).endsWith("Tavrino:\tConstructing CController"),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).endsWith("Tavrino:\tRedirecting internal qt messages to application logger"),
             qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).contains("NOTICE")
                 && lines.at(2).endsWith(
                     "Tavrino:\tRegistration of object (/nl/kvo/qx/plugins/Tavrino) to the DBus succeeded"),
             qPrintable(lines.at(2)));
    QVERIFY2(lines.at(3).contains("NOTICE")
                 && lines.at(3).endsWith(
                     "Tavrino:\tRegistration of service (nl.kvo.qx.plugins.Tavrino) to the DBus succeeded"),
             qPrintable(lines.at(3)));
    QVERIFY(FrameworkStandInPeer::isRegistered(kService));

    // Reached by its bus name; construction reads no configuration.
    NlKvoQxFrameworkPluginControlInterface control(kService, kPath, m_client);
    QDBusPendingReply<int> state = control.GetCurrentState();
    QDBusPendingReply<int> timeOut = control.GetShutdownTimeOut();
    QVERIFY(finishedAndDelivered(state) && finishedAndDelivered(timeOut));
    // Before Initialize the state is 0 and the shutdown timeout is 0.
    QCOMPARE(state.value(), 0);
    QCOMPARE(timeOut.value(), 0);
    QCOMPARE(m_peer.calls(), QStringList());
    // No transition is emitted by construction.
    QVERIFY(plugin.steps.isEmpty());
}

void TestCController::nameOwnedElsewhere()
{
    releaseName();
    // A second connection takes the name first; the scope guard frees it and closes that
    // connection even when a check fails.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tst-ccontroller-owner"));
    const auto release = qScopeGuard([&other] {
        other.unregisterService(kService);
        QDBusConnection::disconnectFromBus(QStringLiteral("tst-ccontroller-owner"));
    });
    QVERIFY(other.registerService(kService));

    LogCapture capture;
    TestPlugin plugin;
    const QString text = QStringLiteral("Registration of services (nl.kvo.qx.plugins.Tavrino) to the DBus failed "
                                        "(registerService reply=ServiceNotRegistered)");
    const QStringList critical = capture.linesContaining(QStringLiteral("CRITICAL"));
    QCOMPARE(critical.size(), 1);
    QVERIFY2(critical.at(0).endsWith(QStringLiteral("Tavrino:\t") + text), qPrintable(critical.at(0)));
    // A failed registration moves the plug-in straight from NOT_RUNNING into EXCEPTION (4), with
    // the logged text as its exception message.
    QCOMPARE(capture.linesContaining(QStringLiteral("Plugin state changed from NOT_RUNNING to EXCEPTION")).size(), 1);
    QCOMPARE(plugin.GetCurrentState(), 4);
    QCOMPARE(plugin.GetException(), text);
}

void TestCController::initializeOverDBus()
{
    TestPlugin plugin;
    NlKvoQxFrameworkPluginControlInterface control(kService, kPath, m_client);
    NlKvoQxFrameworkCANIPRouterProducerInterface producer(kService, kPath, m_client);
    QSignalSpy transitionsOnBus(&control, &NlKvoQxFrameworkPluginControlInterface::StateTransition);
    QSignalSpy heartbeats(&control, &NlKvoQxFrameworkPluginControlInterface::HeartBeat);
    // The bus learns of the client's interest in the signals with this call.
    QDBusPendingReply<int> state = control.GetCurrentState();
    QVERIFY(finishedAndDelivered(state));

    LogCapture capture;
    // Initialize comes over the bus from the client connection, as the framework would send it.
    QDBusPendingReply<> initialized = control.Initialize();
    QVERIFY(finishedAndDelivered(initialized));
    QVERIFY2(initialized.isValid(), qPrintable(initialized.error().message()));
    // Both transitions before Initialize returned, activation from the event
    // loop about 100 ms later.
    const QStringList beforeActivation {QStringLiteral("transition 0 1"), QStringLiteral("OnInitialize"),
                                        QStringLiteral("transition 1 2")};
    QCOMPARE(plugin.steps.mid(0, 3), beforeActivation);
    QTRY_COMPARE(plugin.steps, beforeActivation + QStringList {QStringLiteral("OnActivate")});
    // A floor of 90 ms leaves room for timer slack around the delay of about 100 ms.
    QVERIFY2(plugin.activatedAt - plugin.transitionToActiveAt >= 90,
             qPrintable(QString::number(plugin.activatedAt - plugin.transitionToActiveAt)));
    QVERIFY2(capture.contains(QStringLiteral("Plugin will be activated.")), qPrintable(capture.text()));
    QVERIFY2(capture.contains(QStringLiteral("Plugin being activated.")), qPrintable(capture.text()));
    QTRY_COMPARE(transitionsOnBus.count(), 2);
    QCOMPARE(transitionsOnBus.at(0), (QVariantList {0, 1}));
    QCOMPARE(transitionsOnBus.at(1), (QVariantList {1, 2}));
    QCOMPARE(m_peer.calls(), (QStringList {QStringLiteral("GetConfiguration(Tavrino, CanipRouterFilter)"),
                                           QStringLiteral("GetConfiguration(Tavrino, HeartBeat)")}));
    QVERIFY2(capture.contains(QStringLiteral("Starting Heartbeat with interval 100ms")), qPrintable(capture.text()));
    // At least two heartbeats, so the heartbeat repeats rather than firing once.
    QTRY_VERIFY(heartbeats.count() >= 2);

    QDBusPendingReply<> again = control.Initialize();
    QVERIFY(finishedAndDelivered(again));
    // A second Initialize from ACTIVE is refused over the bus with AccessDenied and the declined
    // text, and the state stays 2.
    QCOMPARE(again.error().type(), QDBusError::AccessDenied);
    QCOMPARE(again.error().message(), QStringLiteral("Plugin state change request from ACTIVE to INITIALIZE declined"));
    QDBusPendingReply<QString> exception = control.GetException();
    QVERIFY(finishedAndDelivered(exception));
    // GetException outside EXCEPTION answers with a NoReply error naming the current state.
    QCOMPARE(exception.error().type(), QDBusError::NoReply);
    QCOMPARE(exception.error().message(), QStringLiteral("Actual plugin state is not EXCEPTION but ACTIVE"));
    QCOMPARE(plugin.GetCurrentState(), 2);

    // The router asks for the filter read from the configuration.
    QDBusPendingReply<QList<int>, QList<int>, QList<int>, QStringList, QString, int> filter =
        producer.GetCANIPRegistrationWithPriority();
    QVERIFY(finishedAndDelivered(filter));
    QVERIFY2(filter.isValid(), qPrintable(filter.error().message()));
    QCOMPARE(filter.argumentAt<0>(), (QList<int> {1, 2}));
    QCOMPARE(filter.argumentAt<1>(), (QList<int> {16, 0, 3}));
    QCOMPARE(filter.argumentAt<2>(), (QList<int> {13328, 21508}));
    QCOMPARE(filter.argumentAt<3>(), (QStringList {"ZUV.GETCURRENTNODEID", "UPDATEMANAGER.BROADCAST.UPDATESUCCESSFULL"}));
    QCOMPARE(filter.argumentAt<4>(), QStringLiteral("hmi"));
    QCOMPARE(filter.argumentAt<5>(), 3);
}

void TestCController::heartbeatWithheldInException()
{
    TestPlugin plugin;
    NlKvoQxFrameworkPluginControlInterface control(kService, kPath, m_client);
    QSignalSpy heartbeats(&control, &NlKvoQxFrameworkPluginControlInterface::HeartBeat);
    // A local Initialize; the spy on the client connection still receives the heartbeats.
    plugin.Initialize();
    QTRY_VERIFY(heartbeats.count() >= 1);

    LogCapture capture;
    // The message is set before the change to state 4, so GetException returns it.
    plugin.SetExceptionMessage(QStringLiteral("pump driver lost"));
    QVERIFY(plugin.ChangeState(4));
    // Let heartbeats already on their way arrive.
    QDBusPendingReply<QString> exception = control.GetException();
    QVERIFY(finishedAndDelivered(exception));
    QCOMPARE(exception.value(), QStringLiteral("pump driver lost"));
    const int sent = heartbeats.count();
    // Waiting for two withheld ticks makes sure at least one full interval passed in state 4.
    QTRY_VERIFY(capture.count(QStringLiteral("CController::SendHeartBeat didn't emit heartbeat due to state 4")) >= 2);
    QVERIFY2(capture.linesContaining(QStringLiteral("didn't emit heartbeat")).at(0).contains(QStringLiteral("WARNING")),
             qPrintable(capture.text()));
    QDBusPendingReply<int> state = control.GetCurrentState();
    QVERIFY(finishedAndDelivered(state));
    QCOMPARE(state.value(), 4);
    // No heartbeat arrived after the move to EXCEPTION.
    QCOMPARE(heartbeats.count(), sent);

    // From EXCEPTION only a shutdown leads on.
    QDBusPendingReply<> shutdown = control.Shutdown();
    // The shutdown from state 4 is accepted and the state becomes 3.
    QVERIFY(finishedAndDelivered(shutdown));
    QVERIFY2(shutdown.isValid(), qPrintable(shutdown.error().message()));
    QCOMPARE(plugin.GetCurrentState(), 3);
}

void TestCController::shutdown()
{
    TestPlugin plugin;
    QSignalSpy done(&plugin, &CController::FinishedShuttingDown);
    NlKvoQxFrameworkPluginControlInterface control(kService, kPath, m_client);

    // NOT_RUNNING to NOT_RUNNING is accepted.
    QVERIFY(plugin.ChangeState(0));
    QCOMPARE(plugin.steps, QStringList {QStringLiteral("transition 0 0")});

    LogCapture capture;
    // Shutdown from state 0 records the transition before OnShutdown, emits FinishedShuttingDown
    // once and logs one NOTICE line.
    QDBusPendingReply<> first = control.Shutdown();
    QVERIFY(finishedAndDelivered(first));
    QVERIFY2(first.isValid(), qPrintable(first.error().message()));
    QCOMPARE(plugin.steps, (QStringList {QStringLiteral("transition 0 0"), QStringLiteral("transition 0 3"),
                                         QStringLiteral("OnShutdown")}));
    QCOMPARE(done.count(), 1);
    QCOMPARE(capture.linesContaining(QStringLiteral("Tavrino:\tShutting down")).size(), 1);
    QVERIFY(capture.linesContaining(QStringLiteral("Shutting down")).at(0).contains(QStringLiteral("NOTICE")));

    QDBusPendingReply<> second = control.Shutdown();
    QVERIFY(finishedAndDelivered(second));
    // SHUTDOWN to SHUTDOWN is declined over the bus with AccessDenied.
    QCOMPARE(second.error().type(), QDBusError::AccessDenied);
    QCOMPARE(second.error().message(), QStringLiteral("Plugin state change request from SHUTDOWN to SHUTDOWN declined"));
    // A local request is only logged.
    capture.clear();
    plugin.Shutdown();
    // The declined local request emits nothing more and does not run OnShutdown again.
    QCOMPARE(done.count(), 1);
    QCOMPARE(capture.linesContaining(QStringLiteral("ERROR")).size(), 1);
    QCOMPARE(plugin.steps.count(QStringLiteral("OnShutdown")), 1);
}

void TestCController::transitionTable_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("accepted");

    // allowed[from] lists the states that state may move to: 0 to itself, 1, 3 and 4; 1 to 2, 3
    // and 4; 2 to 3 and 4; 3 only to 4; 4 to 3 and itself.
    const QList<QList<int>> allowed {{0, 1, 3, 4}, {2, 3, 4}, {3, 4}, {4}, {3, 4}};
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            // One row for each of the 25 pairs, named by stateName.
            QTest::addRow("%s to %s", qPrintable(CController::stateName(from)), qPrintable(CController::stateName(to)))
                << from << to << allowed.at(from).contains(to);
        }
    }
}

void TestCController::transitionTable()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, accepted);

    TestPlugin plugin;
    // The accepted steps from state 0 that reach each starting state: 2 is reached through 1,
    // while 3 and 4 are reached directly.
    const QList<QList<int>> pathTo {{}, {1}, {1, 2}, {3}, {4}};
    for (int state : pathTo.at(from))
        QVERIFY(plugin.ChangeState(state));
    QCOMPARE(plugin.GetCurrentState(), from);

    QSignalSpy transitions(&plugin, &CController::StateTransition);
    LogCapture capture;
    QCOMPARE(plugin.ChangeState(to), accepted);
    QCOMPARE(plugin.GetCurrentState(), accepted ? to : from);
    // A declined change emits no StateTransition.
    QCOMPARE(transitions.count(), accepted ? 1 : 0);
    const QStringList lines = capture.lines();
    // Either way exactly one line is logged: INFO when accepted, ERROR when declined.
    QCOMPARE(lines.size(), 1);
    if (accepted) {
        QVERIFY2(lines.at(0).contains("INFO"), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("Plugin state changed from %1 to %2")
                                          .arg(CController::stateName(from), CController::stateName(to))),
                 qPrintable(lines.at(0)));
    } else {
        QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("Plugin state change request from %1 to %2 declined")
                                          .arg(CController::stateName(from), CController::stateName(to))),
                 qPrintable(lines.at(0)));
    }
}

void TestCController::heartbeatInterval_data()
{
    // A null text means the section is removed; any other text is set as the section's JSON.
    QTest::addColumn<QString>("section"); // null: no such section
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("error");

    const QString fast = QStringLiteral("Retrieved heartbeat setting from the configuration manager but value %1 seems "
                                        "insanely fast, loading default");
    // An interval below 100 falls back to 5000 with the "insanely fast" error.
    QTest::newRow("99") << R"({"IntervalTimeInMs": 99})" << 5000 << fast.arg(99);
    QTest::newRow("100") << R"({"IntervalTimeInMs": 100})" << 100 << QString();
    // The value is narrowed to 16 bits: 65536 becomes 0 and is too fast, while 65636 becomes 100
    // and is used.
    QTest::newRow("65536 narrows to 0") << R"({"IntervalTimeInMs": 65536})" << 5000 << fast.arg(0);
    QTest::newRow("65636 narrows to 100") << R"({"IntervalTimeInMs": 65636})" << 100 << QString();
    // A text value or a missing key reads as 0 and so falls back to 5000.
    QTest::newRow("text") << R"({"IntervalTimeInMs": "200"})" << 5000 << fast.arg(0);
    QTest::newRow("missing key") << R"({"Interval": 200})" << 5000 << fast.arg(0);
    // A missing section falls back with another message.
    QTest::newRow("no section") << QString() << 5000
                                << "Unable to retrieve hardbeat setting from the configuration manager, loading default";
}

void TestCController::heartbeatInterval()
{
    QFETCH(QString, section);
    QFETCH(int, interval);
    QFETCH(QString, error);

    // isNull, not isEmpty, decides this: the data rows give text for every case except the one
    // built from QString().
    if (section.isNull())
        QVERIFY(m_peer.control(QStringLiteral("RemoveSection"), {QStringLiteral("Tavrino"), QStringLiteral("HeartBeat")}));
    else
        QVERIFY(m_peer.control(QStringLiteral("SetSection"),
                               {QStringLiteral("Tavrino"), QStringLiteral("HeartBeat"), section}));
    TestPlugin plugin;
    LogCapture capture;
    // StartHeartbeat reads the configuration itself; no Initialize is needed.
    plugin.StartHeartbeat();
    const QStringList errors = capture.linesContaining(QStringLiteral("ERROR"));
    QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QVERIFY2(errors.at(0).endsWith(QStringLiteral("Tavrino:\t") + error), qPrintable(errors.at(0)));
    QCOMPARE(capture.linesContaining(QStringLiteral("Tavrino:\tStarting Heartbeat with interval %1ms").arg(interval)).size(),
             1);
    // Puts back a 100 ms section for the tests that follow.
    QVERIFY(m_peer.control(QStringLiteral("SetSection"), {QStringLiteral("Tavrino"), QStringLiteral("HeartBeat"),
                                                          QStringLiteral(R"({"IntervalTimeInMs": 100})")}));
}

void TestCController::canipFilter_data()
{
    // A null text removes the section, as in heartbeatInterval_data.
    QTest::addColumn<QString>("section"); // null: no such section
    QTest::addColumn<QList<int>>("functions");
    QTest::addColumn<QList<int>>("nodes");
    QTest::addColumn<QList<int>>("objects");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("priority");

    // The lists are comma-separated texts: empty entries are skipped, while "x" becomes node 0.
    QTest::newRow("full") << R"({"Functions": "1,,2", "NodeIDs": "16,x,3", "ObjectIDs": "13328", "EventNames": "A,,B",
                                 "QosQueueName": "hmi", "Priority": 3})"
                          << QList<int> {1, 2} << QList<int> {16, 0, 3} << QList<int> {13328} << QStringList {"A", "B"}
                          << "hmi" << 3;
    QTest::newRow("only functions") << R"({"Functions": "10,11"})" << QList<int> {10, 11} << QList<int>() << QList<int>()
                                    << QStringList() << QString() << 0;
    // Values of the wrong JSON type are read as empty lists, an empty queue and priority 0.
    QTest::newRow("numbers instead of texts") << R"({"Functions": 1, "Priority": "7"})" << QList<int>() << QList<int>()
                                              << QList<int>() << QStringList() << QString() << 0;
    // Without a section, the defaults are an event list holding one empty name, a queue name of
    // the single character U+00FF and priority 255.
    QTest::newRow("no section") << QString() << QList<int>() << QList<int>() << QList<int>() << QStringList {QString()}
                                << QString(QChar(0xFF)) << 255;
}

void TestCController::canipFilter()
{
    QFETCH(QString, section);
    QFETCH(QList<int>, functions);
    QFETCH(QList<int>, nodes);
    QFETCH(QList<int>, objects);
    QFETCH(QStringList, events);
    QFETCH(QString, queue);
    QFETCH(int, priority);

    if (section.isNull())
        QVERIFY(m_peer.control(QStringLiteral("RemoveSection"),
                               {QStringLiteral("Tavrino"), QStringLiteral("CanipRouterFilter")}));
    else
        QVERIFY(m_peer.control(QStringLiteral("SetSection"),
                               {QStringLiteral("Tavrino"), QStringLiteral("CanipRouterFilter"), section}));
    TestPlugin plugin;
    LogCapture capture;
    plugin.ReadCanipFilter();
    const QString missing =
        QStringLiteral("Unable to retrieve the CANIP filter settings from the configuration manager, loading default");
    // The missing-section message appears only in the row without a section.
    QCOMPARE(capture.linesContaining(missing).size(), section.isNull() ? 1 : 0);

    QList<int> readNodes, readObjects;
    QStringList readEvents;
    QString readQueue;
    // Starts at -1, so a priority that is never written shows up.
    int readPriority = -1;
    // The functions are the return value; the other five come back through the reference
    // arguments.
    QCOMPARE(plugin.GetCANIPRegistrationWithPriority(readNodes, readObjects, readEvents, readQueue, readPriority),
             functions);
    QCOMPARE(readNodes, nodes);
    QCOMPARE(readObjects, objects);
    QCOMPARE(readEvents, events);
    QCOMPARE(readQueue, queue);
    QCOMPARE(readPriority, priority);
}

void TestCController::eventQueries()
{
    TestPlugin plugin;
    int calls = 0;
    QByteArray result;
    const auto callback = [&](const QByteArray &bytes) {
        ++calls;
        result = bytes;
    };

    // Before Initialize: nothing is sent.
    plugin.QueryEvent(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray(), callback);
    plugin.QueryEventAsync(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray());
    QCOMPARE(calls, 0);
    QCOMPARE(m_peer.calls(), QStringList());

    plugin.Initialize();
    // Activation logs from the event loop 100 ms later; on a slow machine it
    // would land in the capture below.
    QTRY_VERIFY(plugin.activatedAt >= 0);
    QVERIFY(m_peer.control(QStringLiteral("ClearCalls")));
    QVERIFY(m_peer.control(QStringLiteral("SetReply"), {QStringLiteral("ProcessEvent"), QByteArray::fromHex("0310")}));
    // QueryEvent waits for the reply and calls back before it returns; the payload "p" appears in
    // the call record as 70, its byte value in hex.
    plugin.QueryEvent(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray("p"), callback);
    QCOMPARE(calls, 1); // before QueryEvent returned
    QCOMPARE(result, QByteArray::fromHex("0310"));
    QCOMPARE(m_peer.calls(), QStringList {QStringLiteral("ProcessEvent(ZUV.GETCURRENTNODEID, 70)")});

    Receiver receiver;
    // QueryEventAsync returns at once, and the reply reaches the receiver's slot from the event
    // loop.
    plugin.QueryEventAsync(QStringLiteral("ZUV.GETCURRENTZONESUBINDEX"), QByteArray(), &receiver,
                           SLOT(onReply(QDBusPendingCallWatcher *)));
    QCOMPARE(receiver.result, QByteArray("not called"));
    QTRY_COMPARE(receiver.result, QByteArray::fromHex("0310"));

    // From here on, ProcessEvent answers with this error name.
    QVERIFY(m_peer.control(QStringLiteral("SetError"),
                           {QStringLiteral("ProcessEvent"), QStringLiteral("nl.kvo.Test.Error.NoEvent"), QString()}));
    LogCapture capture;
    // A failing synchronous query neither calls back nor logs anything.
    plugin.QueryEvent(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray(), callback);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    // The asynchronous form without a receiver logs the error name at ERROR.
    plugin.QueryEventAsync(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray());
    QTRY_COMPARE(capture.linesContaining(QStringLiteral("Tavrino:\tReply-error= nl.kvo.Test.Error.NoEvent")).size(), 1);
    QVERIFY(capture.linesContaining(QStringLiteral("Reply-error=")).at(0).contains(QStringLiteral("ERROR")));

    // After Shutdown: nothing is sent.
    plugin.Shutdown();
    QVERIFY(m_peer.control(QStringLiteral("ClearCalls")));
    plugin.QueryEvent(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray(), callback);
    plugin.QueryEventAsync(QStringLiteral("ZUV.GETCURRENTNODEID"), QByteArray());
    QCOMPARE(m_peer.calls(), QStringList());
}

void TestCController::qtMessagesIntoTheLog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("text");

    // File, line and function are joined by colons, then four spaces and the message.
    const QString located = QStringLiteral("src/bus/pump.cpp:42:void Pump::start()    pump started");
    QTest::newRow("debug") << int(QtDebugMsg) << 42 << "DEBUG" << located;
    QTest::newRow("info") << int(QtInfoMsg) << 42 << "INFO" << located;
    QTest::newRow("warning") << int(QtWarningMsg) << 42 << "WARNING" << located;
    QTest::newRow("critical") << int(QtCriticalMsg) << 42 << "CRITICAL" << located;
    // Fatal messages are logged at EMERGENCY.
    QTest::newRow("fatal") << int(QtFatalMsg) << 42 << "EMERGENCY" << located;
    QTest::newRow("warning without a line") << int(QtWarningMsg) << 0 << "WARNING" << "pump started";
}

void TestCController::qtMessagesIntoTheLog()
{
    QFETCH(int, type);
    QFETCH(int, line);
    QFETCH(QString, level);
    QFETCH(QString, text);

    const QMessageLogContext context("src/bus/pump.cpp", line, "void Pump::start()", "default");
    LogCapture capture;
    // RedirectQtMessage is called directly, so this test does not depend on the handler being
    // installed.
    RedirectQtMessage(QtMsgType(type), context, QStringLiteral("pump started"));
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains(level), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).endsWith(QStringLiteral("Tavrino:\t") + text), qPrintable(lines.at(0)));
}

void TestCController::qtMessageHandlerInstalled()
{
    // Installed by every controller above, and it stays.
    LogCapture capture;
    // A plain Qt warning goes through the installed handler; the printf-style format gives "stuck
    // at 40 %".
    QMessageLogger("src/bus/valve.cpp", 7, "void Valve::open()").warning("valve stuck at %d %%", 40);
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("WARNING"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).endsWith("Tavrino:\tsrc/bus/valve.cpp:7:void Valve::open()    valve stuck at 40 %"),
             qPrintable(lines.at(0)));
}

TAVRINO_TEST_GUILESS_MAIN(TestCController)
#include "tst_ccontroller.moc"
