/*
 * Checks the generated D-Bus adaptors and proxies end to end within one process. Host sits behind
 * seven adaptors at kHostPath on the session bus connection, and RecordingPlugin, a CController,
 * answers the producer interface at kPluginPath. Calls travel from the separate connection
 * m_client through the bus daemon to those objects, and helper finished() keeps the event loop
 * running until each reply arrives. The tests compare each interface's introspection XML byte for
 * byte with the strings below. They also check that calls to an absent name fail with
 * ServiceUnknown, that calls and replies pass through, that signals are relayed, and that producer
 * calls reach the controller's handlers. initTestCase must run first, because it registers the
 * host and opens m_client.
 */
#include "bus/caniprouteradaptor.h"
#include "bus/caniprouterconsumeradaptor.h"
#include "bus/caniprouterproduceradaptor.h"
#include "bus/ccontroller.h"
#include "bus/configurationmanageradaptor.h"
#include "bus/nlkvoqxframeworkcaniprouterconsumerinterface.h"
#include "bus/nlkvoqxframeworkcaniprouterinterface.h"
#include "bus/nlkvoqxframeworkcaniprouterproducerinterface.h"
#include "bus/nlkvoqxframeworkconfigurationmanagerinterface.h"
#include "bus/nlkvoqxframeworkplugincontrolinterface.h"
#include "bus/nlkvoqxframeworkpluginmanagerinterface.h"
#include "bus/nlkvoqxframeworkupdatemanagerinterface.h"
#include "bus/nlkvoqxpluginsserverproxyinterface.h"
#include "bus/plugincontroladaptor.h"
#include "bus/pluginmanageradaptor.h"
#include "bus/serverproxyadaptor.h"
#include "bus/updatemanageradaptor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QtTest>

namespace {

// Host is registered at this path on the sessionBus connection, and proxies in
// byNameAdaptorsForward and signalsAreRelayed call it there.
const QString kHostPath = QStringLiteral("/nl/kvo/tavrino/test/Host");
// The producer interface is introspected and called at this path, where RecordingPlugin answers.
const QString kPluginPath = QStringLiteral("/nl/kvo/qx/plugins/Tavrino");

// The descriptions every adaptor publishes, as the framework's peers expect
// them, byte for byte.
const char *const kRouter = R"(  <interface name="nl.kvo.qx.framework.CANIPRouter">
    <method name="DeliverCANIP">
      <arg direction="in" type="s" name="PluginName"/>
      <arg direction="in" type="ay" name="Handle"/>
      <arg direction="in" type="ay" name="Payload"/>
    </method>
    <method name="BroadcastEvent">
      <arg direction="in" type="s" name="EventName"/>
      <arg direction="in" type="ay" name="Payload"/>
    </method>
    <method name="ProcessCANIP">
      <arg direction="in" type="ay" name="Handle"/>
      <arg direction="in" type="i" name="Authentication"/>
      <arg direction="in" type="ay" name="Payload"/>
      <arg direction="out" type="ay" name="Result"/>
    </method>
    <method name="IsCANIPAvailable">
      <arg direction="in" type="ay" name="Payload"/>
      <arg direction="out" type="b" name="Result"/>
    </method>
    <method name="ProcessEvent">
      <arg direction="in" type="s" name="EventName"/>
      <arg direction="in" type="ay" name="Payload"/>
      <arg direction="out" type="ay" name="Result"/>
    </method>
    <method name="IsEventAvailable">
      <arg direction="in" type="s" name="EventName"/>
      <arg direction="out" type="b" name="Result"/>
    </method>
    <signal name="QOSLevelChanged">
      <arg type="y" name="QOSLevel"/>
      <arg type="y" name="NodeId"/>
    </signal>
    <signal name="CANIPRegistrationChanged"/>
  </interface>
)";

// Every description starts with its interface line, which publishedDescriptions uses to find it in
// the introspection XML. Each ends with the two-space closing tag and a newline, which marks where
// the comparison stops.
const char *const kConsumer = R"(  <interface name="nl.kvo.qx.framework.CANIPRouterConsumer">
    <method name="OnDeliverCANIP">
      <arg direction="in" type="ay" name="Handle"/>
      <arg direction="in" type="ay" name="Payload"/>
    </method>
  </interface>
)";

// The annotations name the Qt type QList<int> for each "ai" argument. Inside the XML attribute the
// angle brackets appear as &lt; and &gt;.
const char *const kProducer = R"(  <interface name="nl.kvo.qx.framework.CANIPRouterProducer">
    <signal name="RegisterCANIP">
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.In0"/>
      <arg type="ai" name="functionFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.In1"/>
      <arg type="ai" name="nodeFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.In2"/>
      <arg type="ai" name="objectFilter"/>
      <arg type="as" name="eventFilter"/>
      <arg type="s" name="qosQueueName"/>
    </signal>
    <signal name="RegisterCANIPWithPriority">
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.In0"/>
      <arg type="ai" name="functionFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.In1"/>
      <arg type="ai" name="nodeFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.In2"/>
      <arg type="ai" name="objectFilter"/>
      <arg type="as" name="eventFilter"/>
      <arg type="s" name="qosQueueName"/>
      <arg type="i" name="priority"/>
    </signal>
    <signal name="UnregisterCANIP"/>
    <signal name="CANIPChanged">
      <arg type="y" name="lineID"/>
      <arg type="y" name="nodeID"/>
      <arg type="q" name="objectID"/>
      <arg type="y" name="subIndex"/>
    </signal>
    <method name="GetCANIPRegistration">
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
      <arg direction="out" type="ai" name="functionFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.Out1"/>
      <arg direction="out" type="ai" name="nodeFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.Out2"/>
      <arg direction="out" type="ai" name="objectFilter"/>
      <arg direction="out" type="as" name="eventFilter"/>
      <arg direction="out" type="s" name="qosQueueName"/>
    </method>
    <method name="GetCANIPRegistrationWithPriority">
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
      <arg direction="out" type="ai" name="functionFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.Out1"/>
      <arg direction="out" type="ai" name="nodeFilter"/>
      <annotation value="QList&lt;int&gt;" name="org.qtproject.QtDBus.QtTypeName.Out2"/>
      <arg direction="out" type="ai" name="objectFilter"/>
      <arg direction="out" type="as" name="eventFilter"/>
      <arg direction="out" type="s" name="qosQueueName"/>
      <arg direction="out" type="i" name="priority"/>
    </method>
    <method name="OnProcessCANIP">
      <arg direction="in" type="s" name="sender"/>
      <arg direction="in" type="ay" name="handle"/>
      <arg direction="in" type="i" name="auth"/>
      <arg direction="in" type="ay" name="payload"/>
      <arg direction="out" type="ay" name="result"/>
    </method>
    <method name="OnProcessEvent">
      <arg direction="in" type="s" name="event"/>
      <arg direction="in" type="ay" name="payload"/>
      <arg direction="out" type="ay" name="result"/>
    </method>
  </interface>
)";

// ConfigData travels as a plain string in both directions, so Host's GetConfiguration returns JSON
// text rather than an object.
const char *const kConfiguration = R"(  <interface name="nl.kvo.qx.framework.ConfigurationManager">
    <method name="GetConfiguration">
      <arg direction="in" type="s" name="ConfigName"/>
      <arg direction="in" type="s" name="ConfigPath"/>
      <arg direction="out" type="s" name="ConfigData"/>
    </method>
    <method name="ResetConfiguration">
      <arg direction="in" type="s" name="ConfigName"/>
    </method>
    <method name="SetConfiguration">
      <arg direction="in" type="s" name="ConfigName"/>
      <arg direction="in" type="s" name="ConfigPath"/>
      <arg direction="in" type="s" name="ConfigData"/>
      <arg direction="in" type="b" name="Replace"/>
    </method>
    <signal name="ConfigurationChanged">
      <arg type="s" name="ConfigName"/>
      <arg type="s" name="ConfigPath"/>
    </signal>
  </interface>
)";

// Initialize and Shutdown take no arguments and return nothing, so they appear as empty method
// elements.
const char *const kPluginControl = R"(  <interface name="nl.kvo.qx.framework.PluginControl">
    <method name="GetCurrentState">
      <arg direction="out" type="i" name="State"/>
    </method>
    <method name="GetException">
      <arg direction="out" type="s" name="ExceptionMessage"/>
    </method>
    <method name="GetShutdownTimeOut">
      <arg direction="out" type="i" name="TimeOutInSeconds"/>
    </method>
    <method name="Initialize"/>
    <method name="Shutdown"/>
    <signal name="HeartBeat"/>
    <signal name="StateTransition">
      <arg type="i" name="OldState"/>
      <arg type="i" name="NewState"/>
    </signal>
  </interface>
)";

// The a{si} dictionary is marked as QVariantMap. byNameAdaptorsForward therefore reads the plugin
// states from a QVariantMap and converts each value with toInt.
const char *const kPluginManager = R"(  <interface name="nl.kvo.qx.framework.PluginManager">
    <method name="GetPluginStates">
      <annotation value="QVariantMap" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
      <arg direction="out" type="a{si}" name="States"/>
    </method>
    <method name="ShutdownPlugins">
      <arg direction="in" type="b" name="Forced"/>
      <arg direction="out" type="i" name="TimeOutInSeconds"/>
    </method>
    <signal name="PluginStateChanged">
      <arg type="s" name="Name"/>
      <arg type="i" name="NewState"/>
    </signal>
  </interface>
)";

const char *const kServerProxy = R"(  <interface name="nl.kvo.qx.plugins.ServerProxy">
    <method name="IsConnected">
      <arg direction="out" type="b" name="Connected"/>
    </method>
    <method name="IsRegistered">
      <arg direction="out" type="b" name="Registered"/>
    </method>
    <method name="IsInternetConnected">
      <arg direction="out" type="b" name="Connected"/>
    </method>
  </interface>
)";

// The signal's arguments carry direction attributes here, and the byte-for-byte comparison
// requires them exactly as written.
const char *const kUpdateManager = R"(  <interface name="nl.kvo.qx.framework.UpdateManager">
    <method name="GetLocalFileList">
      <arg direction="out" type="as" name="Paths"/>
    </method>
    <method name="StartLocalFileUpdate">
      <arg direction="in" type="s" name="FullPath"/>
    </method>
    <signal name="UpdateProgressChanged">
      <arg direction="out" type="s" name="status"/>
      <arg direction="out" type="i" name="percentage"/>
    </signal>
  </interface>
)";

// Lets the event loop run, so that the objects served here answer, until the
// call is finished.
bool finished(const QDBusPendingCall &call)
{
    // Returns false after 10000 ms, so a QVERIFY around it fails instead of hanging when no reply
    // comes.
    return QTest::qWaitFor([&call] { return call.isFinished(); }, 10000);
}

QString hexText(const QByteArray &bytes)
{
    // Gives lower-case hex with no separators, so recorded calls read like "0a0b".
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// The object behind every by-name adaptor: each D-Bus method lands in the
// like-named slot, which records its call.
class Host : public QObject
{
    Q_OBJECT
public:
    // Slots append to this list in the order calls arrive. Apart from ProcessCANIP, only the slots
    // that return nothing record anything.
    QStringList calls;

public slots:
    // The adaptors call these slots by name, so each name and parameter list must match the
    // interface's method.
    void DeliverCANIP(const QString &PluginName, const QByteArray &Handle, const QByteArray &Payload)
    {
        calls << QStringLiteral("DeliverCANIP %1 %2 %3").arg(PluginName, hexText(Handle), hexText(Payload));
    }
    void BroadcastEvent(const QString &EventName, const QByteArray &Payload)
    {
        calls << QStringLiteral("BroadcastEvent %1 %2").arg(EventName, hexText(Payload));
    }
    QByteArray ProcessCANIP(const QByteArray &Handle, int Authentication, const QByteArray &Payload)
    {
        // The two-string arg overload takes only strings, so the int Authentication gets its own
        // arg call, placed between the hex strings.
        calls << QStringLiteral("ProcessCANIP %1 %2 %3").arg(hexText(Handle)).arg(Authentication).arg(hexText(Payload));
        // byNameAdaptorsForward expects exactly this reply to come back over the bus.
        return QByteArray::fromHex("0200000001151034100241");
    }
    // A payload of 10 or more bytes counts as available. The test's 20-digit hex payload is 10
    // bytes, so the answer is true.
    bool IsCANIPAvailable(const QByteArray &Payload) { return Payload.size() >= 10; }
    // Appends the payload to the name's bytes: "ZUV.GETCURRENTNODEID" and "!" give
    // "ZUV.GETCURRENTNODEID!".
    QByteArray ProcessEvent(const QString &EventName, const QByteArray &Payload) { return EventName.toUtf8() + Payload; }
    // Only the event name "A" counts as available.
    bool IsEventAvailable(const QString &EventName) { return EventName == QLatin1String("A"); }
    void OnDeliverCANIP(const QByteArray &Handle, const QByteArray &Payload)
    {
        calls << QStringLiteral("OnDeliverCANIP %1 %2").arg(hexText(Handle), hexText(Payload));
    }
    QString GetConfiguration(const QString &ConfigName, const QString &ConfigPath)
    {
        // Builds JSON text from the two arguments: ("Tavrino", "HeartBeat") gives {"Tavrino":
        // "HeartBeat"}.
        return QStringLiteral("{\"%1\": \"%2\"}").arg(ConfigName, ConfigPath);
    }
    void ResetConfiguration(const QString &ConfigName) { calls << QStringLiteral("ResetConfiguration %1").arg(ConfigName); }
    void SetConfiguration(const QString &ConfigName, const QString &ConfigPath, const QString &ConfigData, bool Replace)
    {
        // Replace is formatted as a number, so a true flag is recorded as "1".
        calls << QStringLiteral("SetConfiguration %1 %2 %3 %4").arg(ConfigName, ConfigPath, ConfigData).arg(Replace);
    }
    int GetCurrentState() { return 2; }
    QString GetException() { return QStringLiteral("none"); }
    int GetShutdownTimeOut() { return 0; }
    void Initialize() { calls << QStringLiteral("Initialize"); }
    void Shutdown() { calls << QStringLiteral("Shutdown"); }
    // The values are ints inside QVariant, so the reply is marshalled as the a{si} dictionary the
    // description declares.
    QVariantMap GetPluginStates() { return {{QStringLiteral("Tavrino"), 2}, {QStringLiteral("ZuvPlugin"), 4}}; }
    // A forced shutdown reports 0 seconds; otherwise the reply is 30, which byNameAdaptorsForward
    // expects.
    int ShutdownPlugins(bool Forced) { return Forced ? 0 : 30; }
    bool IsConnected() { return true; }
    bool IsRegistered() { return false; }
    bool IsInternetConnected() { return true; }
    QStringList GetLocalFileList() { return {QStringLiteral("/media/sda1/update.bin")}; }
    void StartLocalFileUpdate(const QString &FullPath) { calls << QStringLiteral("StartLocalFileUpdate ") + FullPath; }

signals:
    // The test emits these signals directly, and the adaptors send them on the bus. uchar values
    // go out as D-Bus bytes ("y").
    void QOSLevelChanged(uchar QOSLevel, uchar NodeId);
    void StateTransition(int OldState, int NewState);
    void UpdateProgressChanged(const QString &status, int percentage);
};

// A plug-in on the controller, recording what the router hands to it. The
// controller publishes itself at its own path.
class RecordingPlugin : public CController
{
    Q_OBJECT
public:
    // Appended by the two handlers below in call order. producerAdaptorCallsTheController clears
    // it before use.
    QStringList handled;

    // These hooks do nothing: the tests here only reach HandleCANIP and HandleEvent and the
    // registration getters.
    void OnInitialize() override {}
    void OnActivate() override {}
    void OnShutdown() override {}
    // The producer adaptor's OnProcessCANIP ends up here with sender, handle, auth and payload
    // unchanged. The fixed reply is what the caller receives.
    QByteArray HandleCANIP(const QString &sender, const QByteArray &handle, int auth, const QByteArray &payload) override
    {
        handled << QStringLiteral("HandleCANIP %1 %2 %3 %4").arg(sender, hexText(handle)).arg(auth).arg(hexText(payload));
        return QByteArray::fromHex("02000000051503540401");
    }
    QByteArray HandleEvent(const QString &event, const QByteArray &payload) override
    {
        handled << QStringLiteral("HandleEvent %1 %2").arg(event, hexText(payload));
        // The payload is recorded but not echoed. The answer depends only on the event name.
        return QByteArray("answer to ") + event.toUtf8();
    }
};

class TestFrameworkInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void publishedDescriptions_data();
    void publishedDescriptions();
    void absentServiceGivesErrorReplies();
    void byNameAdaptorsForward();
    void signalsAreRelayed();
    void producerAdaptorCallsTheController();
    void legacyRegistrationIsLogged();

private:
    // The calls go out on a connection of their own, so that they travel over
    // the bus to the objects served here.
    QDBusConnection m_client {QString()};
    // The adaptors created in initTestCase are children of m_host, so they are deleted with it.
    Host m_host;
    RecordingPlugin m_plugin;
};

void TestFrameworkInterfaces::initTestCase()
{
    // This connection serves Host. Its unique name, baseService(), is the destination every later
    // call uses.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    // Each adaptor takes m_host as parent. Registering the object then exports the adaptors'
    // interfaces at kHostPath.
    new CANIPRouterAdaptor(&m_host);
    new CANIPRouterConsumerAdaptor(&m_host);
    new ConfigurationManagerAdaptor(&m_host);
    new PluginControlAdaptor(&m_host);
    new PluginManagerAdaptor(&m_host);
    new ServerProxyAdaptor(&m_host);
    new UpdateManagerAdaptor(&m_host);
    QVERIFY(bus.registerObject(kHostPath, &m_host));
    // A named connection of its own, with a unique name different from sessionBus's, so its calls
    // pass through the bus daemon. cleanupTestCase closes it by the same name.
    m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tst-frameworkinterfaces"));
    QVERIFY(m_client.isConnected());
}

void TestFrameworkInterfaces::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("tst-frameworkinterfaces"));
}

void TestFrameworkInterfaces::publishedDescriptions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Every interface except the producer is expected at the host path.
    QTest::newRow("CANIPRouter") << kHostPath << kRouter;
    QTest::newRow("CANIPRouterConsumer") << kHostPath << kConsumer;
    QTest::newRow("CANIPRouterProducer") << kPluginPath << kProducer;
    QTest::newRow("ConfigurationManager") << kHostPath << kConfiguration;
    QTest::newRow("PluginControl") << kHostPath << kPluginControl;
    QTest::newRow("PluginManager") << kHostPath << kPluginManager;
    QTest::newRow("ServerProxy") << kHostPath << kServerProxy;
    QTest::newRow("UpdateManager") << kHostPath << kUpdateManager;
}

void TestFrameworkInterfaces::publishedDescriptions()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    // Introspect on a path returns the XML for all interfaces there, which is why the block below
    // is cut out before comparing.
    QDBusPendingReply<QString> reply = m_client.asyncCall(QDBusMessage::createMethodCall(
        QDBusConnection::sessionBus().baseService(), path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect")));
    QVERIFY(finished(reply));
    QVERIFY2(reply.isValid(), qPrintable(reply.error().message()));
    const QString xml = reply.value();
    // The opening is the expected text's first line including its newline, for example the line
    // naming nl.kvo.qx.framework.CANIPRouter.
    const QString opening = expected.left(expected.indexOf(QLatin1Char('\n')) + 1);
    const int start = xml.indexOf(opening);
    QVERIFY2(start >= 0, qPrintable(xml));
    const QString closing = QStringLiteral("  </interface>\n");
    // The search starts at the opening, so it finds this interface's closing tag rather than an
    // earlier one.
    const int end = xml.indexOf(closing, start);
    QVERIFY(end > start);
    // The length runs to the end of the closing tag: with start 100 and end 900, the 15-character
    // tag gives 900 + 15 − 100 = 815 characters.
    QCOMPARE(xml.mid(start, end + closing.size() - start), expected);
}

void TestFrameworkInterfaces::absentServiceGivesErrorReplies()
{
    // No connection owns this name, so the daemon must answer every call with an error.
    const QString service = QStringLiteral("nl.kvo.tavrino.test.Absent");
    const QString path = QStringLiteral("/nl/kvo/tavrino/test/Absent");
    QDBusConnection bus = QDBusConnection::sessionBus();
    NlKvoQxFrameworkCANIPRouterInterface router(service, path, bus);
    NlKvoQxFrameworkCANIPRouterConsumerInterface consumer(service, path, bus);
    NlKvoQxFrameworkCANIPRouterProducerInterface producer(service, path, bus);
    NlKvoQxFrameworkConfigurationManagerInterface configuration(service, path, bus);
    NlKvoQxFrameworkPluginControlInterface control(service, path, bus);
    NlKvoQxFrameworkPluginManagerInterface manager(service, path, bus);
    NlKvoQxPluginsServerProxyInterface serverProxy(service, path, bus);
    NlKvoQxFrameworkUpdateManagerInterface update(service, path, bus);

    // All calls are sent before any wait, and each proxy method returns its pending call at once.
    // The list keeps each method name for the failure message.
    const QList<QPair<const char *, QDBusPendingCall>> calls {
        {"DeliverCANIP", router.DeliverCANIP(QStringLiteral("Tavrino"), QByteArray(), QByteArray("x"))},
        {"BroadcastEvent", router.BroadcastEvent(QStringLiteral("E"), QByteArray())},
        {"ProcessCANIP", router.ProcessCANIP(QByteArray(), 1, QByteArray("x"))},
        {"IsCANIPAvailable", router.IsCANIPAvailable(QByteArray("x"))},
        {"ProcessEvent", router.ProcessEvent(QStringLiteral("E"), QByteArray())},
        {"IsEventAvailable", router.IsEventAvailable(QStringLiteral("E"))},
        {"OnDeliverCANIP", consumer.OnDeliverCANIP(QByteArray(), QByteArray())},
        {"GetCANIPRegistration", producer.GetCANIPRegistration()},
        {"GetCANIPRegistrationWithPriority", producer.GetCANIPRegistrationWithPriority()},
        {"OnProcessCANIP", producer.OnProcessCANIP(QStringLiteral("Tavrino"), QByteArray(), 1, QByteArray("x"))},
        {"OnProcessEvent", producer.OnProcessEvent(QStringLiteral("E"), QByteArray())},
        {"GetConfiguration", configuration.GetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("HeartBeat"))},
        {"ResetConfiguration", configuration.ResetConfiguration(QStringLiteral("Tavrino"))},
        {"SetConfiguration",
         configuration.SetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("HeartBeat"), QStringLiteral("{}"),
                                        true)},
        {"GetCurrentState", control.GetCurrentState()},
        {"GetException", control.GetException()},
        {"GetShutdownTimeOut", control.GetShutdownTimeOut()},
        {"Initialize", control.Initialize()},
        {"Shutdown", control.Shutdown()},
        {"GetPluginStates", manager.GetPluginStates()},
        {"ShutdownPlugins", manager.ShutdownPlugins(true)},
        {"IsConnected", serverProxy.IsConnected()},
        {"IsRegistered", serverProxy.IsRegistered()},
        {"IsInternetConnected", serverProxy.IsInternetConnected()},
        {"GetLocalFileList", update.GetLocalFileList()},
        {"StartLocalFileUpdate", update.StartLocalFileUpdate(QStringLiteral("/media/sda1/update.bin"))},
    };
    for (const auto &call : calls) {
        QDBusPendingCall pending = call.second;
        // A plain blocking wait is enough here, because the error comes from the bus daemon rather
        // than from an object this process serves.
        pending.waitForFinished();
        QVERIFY2(pending.isError(), call.first);
        // Each call must fail with ServiceUnknown, not with a timeout or another error type.
        QCOMPARE(pending.error().type(), QDBusError::ServiceUnknown);
    }
}

void TestFrameworkInterfaces::byNameAdaptorsForward()
{
    // Destination is the serving connection's unique name, and all proxies send over m_client.
    const QString service = QDBusConnection::sessionBus().baseService();
    NlKvoQxFrameworkCANIPRouterInterface router(service, kHostPath, m_client);
    NlKvoQxFrameworkCANIPRouterConsumerInterface consumer(service, kHostPath, m_client);
    NlKvoQxFrameworkConfigurationManagerInterface configuration(service, kHostPath, m_client);
    NlKvoQxFrameworkPluginControlInterface control(service, kHostPath, m_client);
    NlKvoQxFrameworkPluginManagerInterface manager(service, kHostPath, m_client);
    NlKvoQxPluginsServerProxyInterface serverProxy(service, kHostPath, m_client);
    NlKvoQxFrameworkUpdateManagerInterface update(service, kHostPath, m_client);
    // Clears earlier entries so the final comparison sees only this function's calls.
    m_host.calls.clear();

    QDBusPendingReply<QByteArray> processed = router.ProcessCANIP(QByteArray::fromHex("0a0b"), 1,
                                                                  QByteArray::fromHex("02000000001510341002"));
    QVERIFY(finished(processed));
    QCOMPARE(processed.value(), QByteArray::fromHex("0200000001151034100241"));
    QDBusPendingReply<bool> available = router.IsCANIPAvailable(QByteArray::fromHex("02000000001510341002"));
    QVERIFY(finished(available));
    QCOMPARE(available.value(), true);
    QDBusPendingReply<QByteArray> event = router.ProcessEvent(QStringLiteral("ZUV.GETCURRENTNODEID"), "!");
    QVERIFY(finished(event));
    QCOMPARE(event.value(), QByteArray("ZUV.GETCURRENTNODEID!"));
    // The void reply carries no value, so only completion is checked. The call shows up in
    // m_host.calls.
    QDBusPendingReply<> delivered = consumer.OnDeliverCANIP(QByteArray::fromHex("01"), QByteArray::fromHex("02"));
    QVERIFY(finished(delivered));
    QDBusPendingReply<QString> configured =
        configuration.GetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("HeartBeat"));
    QVERIFY(finished(configured));
    QCOMPARE(configured.value(), QStringLiteral("{\"Tavrino\": \"HeartBeat\"}"));
    QDBusPendingReply<> stored = configuration.SetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("HeartBeat"),
                                                                QStringLiteral("{}"), true);
    QVERIFY(finished(stored));
    QDBusPendingReply<int> state = control.GetCurrentState();
    QVERIFY(finished(state));
    QCOMPARE(state.value(), 2);
    QDBusPendingReply<QVariantMap> states = manager.GetPluginStates();
    QVERIFY(finished(states));
    // Validity is checked first, because a dictionary that failed to demarshal would otherwise
    // surface only as a missing value.
    QVERIFY2(states.isValid(), qPrintable(states.error().message()));
    QCOMPARE(states.value().value(QStringLiteral("ZuvPlugin")).toInt(), 4);
    QDBusPendingReply<int> timeOut = manager.ShutdownPlugins(false);
    QVERIFY(finished(timeOut));
    QCOMPARE(timeOut.value(), 30);
    QDBusPendingReply<bool> registered = serverProxy.IsRegistered();
    QVERIFY(finished(registered));
    QCOMPARE(registered.value(), false);
    QDBusPendingReply<QStringList> files = update.GetLocalFileList();
    QVERIFY(finished(files));
    QCOMPARE(files.value(), QStringList {QStringLiteral("/media/sda1/update.bin")});

    // Only the three recording slots appear, in call order. The value-returning calls leave no
    // entry apart from ProcessCANIP, and Replace true reads as 1.
    QCOMPARE(m_host.calls, (QStringList {QStringLiteral("ProcessCANIP 0a0b 1 02000000001510341002"),
                                         QStringLiteral("OnDeliverCANIP 01 02"),
                                         QStringLiteral("SetConfiguration Tavrino HeartBeat {} 1")}));
}

void TestFrameworkInterfaces::signalsAreRelayed()
{
    const QString service = QDBusConnection::sessionBus().baseService();
    NlKvoQxFrameworkUpdateManagerInterface update(service, kHostPath, m_client);
    NlKvoQxFrameworkPluginControlInterface control(service, kHostPath, m_client);
    NlKvoQxFrameworkCANIPRouterInterface router(service, kHostPath, m_client);
    // The spies watch the proxies' signals, which arrive over m_client from the host's adaptors.
    QSignalSpy progress(&update, &NlKvoQxFrameworkUpdateManagerInterface::UpdateProgressChanged);
    QSignalSpy transition(&control, &NlKvoQxFrameworkPluginControlInterface::StateTransition);
    QSignalSpy qos(&router, &NlKvoQxFrameworkCANIPRouterInterface::QOSLevelChanged);
    // Let the bus learn that this connection listens before the signals go out.
    QDBusPendingReply<int> state = control.GetCurrentState();
    QVERIFY(finished(state));

    emit m_host.UpdateProgressChanged(QStringLiteral("Flashing"), 40);
    emit m_host.StateTransition(1, 2);
    emit m_host.QOSLevelChanged(20, 0x10);
    // QTRY_COMPARE keeps processing events until all three signals have arrived or its timeout
    // expires.
    QTRY_COMPARE(progress.count() + transition.count() + qos.count(), 3);
    QCOMPARE(progress.at(0), (QVariantList {QStringLiteral("Flashing"), 40}));
    QCOMPARE(transition.at(0), (QVariantList {1, 2}));
    // The byte arguments arrive as uchar, so the expected values are wrapped as uchar QVariants to
    // compare equal.
    QCOMPARE(qos.at(0), (QVariantList {QVariant::fromValue(uchar(20)), QVariant::fromValue(uchar(0x10))}));
}

void TestFrameworkInterfaces::producerAdaptorCallsTheController()
{
    const QString service = QDBusConnection::sessionBus().baseService();
    // The producer proxy targets kPluginPath, where the controller answers.
    NlKvoQxFrameworkCANIPRouterProducerInterface producer(service, kPluginPath, m_client);
    m_plugin.handled.clear();

    // Before any filter is read: the construction defaults.
    QDBusPendingReply<QList<int>, QList<int>, QList<int>, QStringList, QString> registration =
        producer.GetCANIPRegistration();
    QVERIFY(finished(registration));
    QVERIFY2(registration.isValid(), qPrintable(registration.error().message()));
    QCOMPARE(registration.argumentAt<0>(), QList<int>());
    QCOMPARE(registration.argumentAt<1>(), QList<int>());
    QCOMPARE(registration.argumentAt<2>(), QList<int>());
    QCOMPARE(registration.argumentAt<3>(), QStringList {QString()});
    // The expected defaults are an empty filter list for each of the three int filters, a list
    // holding one empty string, and a one-character queue name.
    QCOMPARE(registration.argumentAt<4>(), QString(QChar(0xFF)));
    QDBusPendingReply<QList<int>, QList<int>, QList<int>, QStringList, QString, int> withPriority =
        producer.GetCANIPRegistrationWithPriority();
    QVERIFY(finished(withPriority));
    QVERIFY2(withPriority.isValid(), qPrintable(withPriority.error().message()));
    QCOMPARE(withPriority.argumentAt<3>(), QStringList {QString()});
    // The priority variant reports the same defaults and adds 255 as the priority.
    QCOMPARE(withPriority.argumentAt<5>(), 255);

    // Sender "Router", handle ff and auth 7 must reach HandleCANIP unchanged, and its fixed reply
    // must come back.
    QDBusPendingReply<QByteArray> canip = producer.OnProcessCANIP(QStringLiteral("Router"), QByteArray::fromHex("ff"),
                                                                  7, QByteArray::fromHex("020000000415035404012c01"));
    QVERIFY(finished(canip));
    QCOMPARE(canip.value(), QByteArray::fromHex("02000000051503540401"));
    QDBusPendingReply<QByteArray> event = producer.OnProcessEvent(QStringLiteral("ZUV.GETCURRENTZONESUBINDEX"), "?");
    QVERIFY(finished(event));
    QCOMPARE(event.value(), QByteArray("answer to ZUV.GETCURRENTZONESUBINDEX"));
    // The "?" payload is recorded as hex 3f. The two entries appear in the order the calls were
    // made.
    QCOMPARE(m_plugin.handled, (QStringList {QStringLiteral("HandleCANIP Router ff 7 020000000415035404012c01"),
                                             QStringLiteral("HandleEvent ZUV.GETCURRENTZONESUBINDEX 3f")}));
}

void TestFrameworkInterfaces::legacyRegistrationIsLogged()
{
    LogCapture capture;
    // The out parameters start non-empty, so the test can see the getters overwrite them with the
    // defaults.
    QList<int> functions {9}, nodes {9}, objects {9};
    QStringList events;
    QString queue;
    int priority = 0;
    // A direct C++ call, with no bus involved. This variant must not log anything.
    m_plugin.GetCANIPRegistrationWithPriority(functions, nodes, objects, events, queue, priority);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    QCOMPARE(functions, QList<int>());
    QCOMPARE(priority, 255);

    functions = {9};
    // The legacy getter fills in the same defaults and logs exactly one NOTICE line naming itself.
    m_plugin.GetCANIPRegistration(functions, nodes, objects, events, queue);
    QCOMPARE(functions, QList<int>());
    QCOMPARE(queue, QString(QChar(0xFF)));
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY2(capture.lines().at(0).contains(QStringLiteral("NOTICE")), qPrintable(capture.text()));
    // endsWith skips the line's prefix. The plugin name and a tab precede the message.
    QVERIFY2(capture.lines().at(0).endsWith(QStringLiteral("Tavrino:\tCController::GetCANIPRegistration called (legacy "
                                                           "method)")),
             qPrintable(capture.text()));
}

TAVRINO_TEST_GUILESS_MAIN(TestFrameworkInterfaces)
#include "tst_frameworkinterfaces.moc"
