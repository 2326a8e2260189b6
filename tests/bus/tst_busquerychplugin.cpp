/*
 * Runs BusQueryCHPlugin against a separate process that registers the CAN handler service on the
 * session bus. Through a control interface, the tests set its values, the error replies it gives,
 * its own node id and the written byte count it reports. initTestCase starts it with own node id
 * 42 and two preset values; init clears errors set by an earlier test; cleanupTestCase terminates
 * it. Tests cover blocking and callback reads and writes, error logging, own-node-id checks with
 * their pauses, relay of the reset signal, use through FunctionUnitMapper and the raw interface
 * structures. The last two tests stop the process, so their order matters.
 */
#include "bus/busquerychplugin.h"
#include "bus/busqueryhandler.h"
#include "bus/nlkvoqxpluginscanhandlerinterface.h"
#include "exceptiontext.h"
#include "logcapture.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include "simulationfiles.h"

#include <QProcess>
#include <QtTest>

#include <stdexcept>

namespace {

// Name the peer registers; serviceRegistered polls it to see the peer come up and go away.
const QString kService = QStringLiteral("nl.kvo.qx.plugins.CanHandler");

bool serviceRegistered()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService);
}

} // namespace

// BusQueryCHPlugin against the CAN handler stand-in, a separate process on the
// test session bus, steered through its control interface.
class TestBusQueryCHPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void blockingReadAndWrite();
    void readErrorReply_data();
    void readErrorReply();
    void writeErrorReply();
    void asynchronousRead();
    void asynchronousReadError();
    void asynchronousWrite();
    void ownNodeId_data();
    void ownNodeId();
    void resetIsRelayed();
    void startUpThroughTheMapper();
    void interfaceStructures();
    void withoutPeer(); // stops the peer: keep it after the tests that use it
    void servesSimulationFiles();

private:
    // The QVERIFY2 inside only returns from this helper, so a failed control call records a
    // failure while the calling test runs on.
    void control(const QString &method, const QVariantList &arguments = {});

    QProcess m_peer;
};

void TestBusQueryCHPlugin::control(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, QStringLiteral("/nl/kvo/tavrino/CanHandlerStandIn"),
                                                       QStringLiteral("nl.kvo.tavrino.CanHandlerStandIn"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

void TestBusQueryCHPlugin::initTestCase()
{
    // Refuses to run if the name is already taken, as the plug-in would then talk to that other
    // process.
    QVERIFY2(!serviceRegistered(), "another CAN handler is on the test bus");
    m_peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_peer.start(QStringLiteral(CANHANDLER_STANDIN_PATH),
                 {"--own-node-id", "42", "--value", "1:10:0x3400:2=e100", "--value", "0:1:0x2001:2="});
    QVERIFY(m_peer.waitForStarted());
    // Waits up to ten seconds for the peer to register its name.
    QTRY_VERIFY_WITH_TIMEOUT(serviceRegistered(), 10000);
}

void TestBusQueryCHPlugin::init()
{
    // Skipped once withoutPeer has stopped the process, since the call would then fail.
    if (m_peer.state() == QProcess::Running)
        control(QStringLiteral("ClearFaults"));
}

void TestBusQueryCHPlugin::cleanupTestCase()
{
    if (m_peer.state() != QProcess::NotRunning) {
        m_peer.terminate();
        m_peer.waitForFinished();
    }
}

void TestBusQueryCHPlugin::blockingReadAndWrite()
{
    BusQueryCHPlugin plugin;
    LogCapture capture;

    QByteArray value;
    QVERIFY(plugin.getCanData(1, 10, 0x3400, 2, &value));
    QCOMPARE(value, QByteArray::fromHex("e100"));

    // An empty value is a successful read; judging its length is the caller's.
    value = "old";
    QVERIFY(plugin.getCanData(0, 1, 0x2001, 2, &value));
    QVERIFY(value.isEmpty());

    // Uses the largest index and sub-index, then reads the write back.
    QVERIFY(plugin.setCanData(0, 3, 0xFFFF, 255, QByteArray::fromHex("0a0b0c")));
    QVERIFY(plugin.getCanData(0, 3, 0xFFFF, 255, &value));
    QCOMPARE(value, QByteArray::fromHex("0a0b0c"));

    // The byte count of the reply is not looked at.
    control(QStringLiteral("SetWrittenBytes"), {0});
    QVERIFY(plugin.setCanData(0, 3, 0xFFFF, 255, QByteArray::fromHex("01")));
    QVERIFY(plugin.getCanData(0, 3, 0xFFFF, 255, &value));
    QCOMPARE(value, QByteArray::fromHex("01"));

    // Successful blocking calls log nothing.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestBusQueryCHPlugin::readErrorReply_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reset");

    // A reset line follows only when "1638" appears in the error name or in its message; in the
    // "neither" row, 1637 and 6381 do not match.
    QTest::newRow("message holds 1638") << "nl.kvo.qx.plugins.CanHandler.Error" << "CAN error 1638: bus off" << true;
    QTest::newRow("name holds 1638") << "nl.kvo.qx.plugins.CanHandler.Error1638" << "bus off" << true;
    QTest::newRow("neither") << "nl.kvo.qx.plugins.CanHandler.Error" << "error 1637 on 6381" << false;
}

void TestBusQueryCHPlugin::readErrorReply()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, reset);

    control(QStringLiteral("SetError"), {QStringLiteral("GetCanData"), name, message});
    BusQueryCHPlugin plugin;
    LogCapture capture;
    QByteArray value("stale");
    // A failed read empties the caller's buffer instead of leaving "stale".
    QVERIFY(!plugin.getCanData(1, 10, 0x3400, 2, &value));
    QVERIFY(value.isEmpty());

    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), reset ? 2 : 1);
    // The first line carries the error name and message, then line, node, index and sub-index, the
    // last three in hex.
    const QString expected = QStringLiteral(":getCanData()  [Reply-error=%1 %2 at line 1, node 0xa, idx 0x3400, "
                                            "subidx 0x2]")
                                 .arg(name, message);
    QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("busqueryexecution_chplugin:"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(expected), qPrintable(lines.at(0)));
    if (reset) {
        QVERIFY2(lines.at(1).contains("ERROR"), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(1).contains(":getCanData()  [Resetting BUS!]"), qPrintable(lines.at(1)));
    }
}

void TestBusQueryCHPlugin::writeErrorReply()
{
    control(QStringLiteral("SetError"), {QStringLiteral("SetCanData"), QStringLiteral("nl.kvo.Error.Write"),
                                         QStringLiteral("bus 1638")});
    BusQueryCHPlugin plugin;
    LogCapture capture;
    QVERIFY(!plugin.setCanData(0, 1, 0x3401, 0, QByteArray::fromHex("0102")));
    const QStringList lines = capture.lines();
    // The write's message contains 1638, yet only one line is logged.
    QCOMPARE(lines.size(), 1); // writes make no reset test
    QVERIFY2(lines.at(0).contains(":setCanData()  [Reply-error=nl.kvo.Error.Write at line 0, node 0x1, idx 0x3401, "
                                  "subidx 0x0]"),
             qPrintable(lines.at(0)));
}

void TestBusQueryCHPlugin::asynchronousRead()
{
    BusQueryCHPlugin plugin;
    int calls = 0;
    bool returned = false;
    bool early = false;
    // Set to an exception first, so a callback that never ran would fail the !error check.
    std::exception_ptr error = std::make_exception_ptr(std::runtime_error("not called"));
    QByteArray value;
    plugin.getCanData(1, 10, 0x3400, 2, [&](const std::exception_ptr &e, const QByteArray &v) {
        ++calls;
        early = !returned;
        error = e;
        value = v;
    });
    returned = true;
    QTRY_COMPARE(calls, 1);
    // early is false only if the callback ran after getCanData had returned.
    QVERIFY(!early);
    QVERIFY(!error);
    QCOMPARE(value, QByteArray::fromHex("e100"));
}

void TestBusQueryCHPlugin::asynchronousReadError()
{
    // An empty error name: the callback still gets the generic text and an empty value.
    control(QStringLiteral("SetError"), {QStringLiteral("GetCanData"), QString(), QStringLiteral("error 1638")});
    BusQueryCHPlugin plugin;
    LogCapture capture;
    int calls = 0;
    bool returned = false;
    bool early = false;
    QString text;
    QByteArray value("unset");
    plugin.getCanData(1, 10, 0x3400, 2, [&](const std::exception_ptr &e, const QByteArray &v) {
        ++calls;
        early = !returned;
        text = exceptionText(e);
        value = v;
    });
    returned = true;
    QTRY_COMPARE(calls, 1);
    QVERIFY(!early);
    QCOMPARE(text, QStringLiteral("DBus reply was invalid."));
    QVERIFY(value.isEmpty());
    // Nothing more is delivered later.
    QCoreApplication::processEvents();
    // Runs pending deferred deletions as well, so any leftover reply handling would have a chance
    // to call back again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(calls, 1);
    // Unlike the blocking read, the callback path logs nothing on an error.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestBusQueryCHPlugin::asynchronousWrite()
{
    BusQueryCHPlugin plugin;
    int calls = 0;
    bool returned = false;
    bool early = false;
    QString text = "not called";
    plugin.setCanData(0, 5, 0x3402, 0, QByteArray::fromHex("55"), [&](const std::exception_ptr &e) {
        ++calls;
        early = !returned;
        text = exceptionText(e);
    });
    returned = true;
    QTRY_COMPARE(calls, 1);
    QVERIFY(!early);
    QVERIFY(text.isEmpty());
    QByteArray value;
    // The blocking read confirms that the callback write reached the peer.
    QVERIFY(plugin.getCanData(0, 5, 0x3402, 0, &value));
    QCOMPARE(value, QByteArray::fromHex("55"));

    // The error is injected for writes only; the second callback gets the exception text.
    control(QStringLiteral("SetError"), {QStringLiteral("SetCanData"), QString(), QStringLiteral("refused")});
    calls = 0;
    plugin.setCanData(0, 5, 0x3402, 0, QByteArray::fromHex("66"), [&](const std::exception_ptr &e) {
        ++calls;
        text = exceptionText(e);
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(text, QStringLiteral("DBus reply was invalid."));
}

// Ids 1 and 254 are returned after pauses of 1000 and 2000 ms. 0, 255, 256, -1 and an error reply
// return 0 after one 1000 ms pause, and each logs its lines followed by the "no node-id" line.
void TestBusQueryCHPlugin::ownNodeId_data()
{
    QTest::addColumn<QVariant>("answer"); // invalid: an error reply
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<unsigned long>>("pauses");
    QTest::addColumn<QStringList>("log");

    const QString none = QStringLiteral("Did not get a node-id from the busquery layer!");
    QTest::newRow("254") << QVariant(254) << 254 << QList<unsigned long> {1000, 2000} << QStringList();
    QTest::newRow("1") << QVariant(1) << 1 << QList<unsigned long> {1000, 2000} << QStringList();
    QTest::newRow("255") << QVariant(255) << 0 << QList<unsigned long> {1000}
                         << QStringList {"Invalid NodeId (255) - returning 0x00", none};
    QTest::newRow("256") << QVariant(256) << 0 << QList<unsigned long> {1000}
                         << QStringList {"Invalid NodeId (256) - returning 0x00", none};
    QTest::newRow("negative") << QVariant(-1) << 0 << QList<unsigned long> {1000}
                              << QStringList {"Invalid NodeId (-1) - returning 0x00", none};
    QTest::newRow("0") << QVariant(0) << 0 << QList<unsigned long> {1000} << QStringList {none};
    // The peer's error name and text come first (the stand-in's default name).
    QTest::newRow("error reply") << QVariant() << 0 << QList<unsigned long> {1000}
                                 << QStringList {"Reply-error=nl.kvo.qx.plugins.CanHandler.Error no id at line 0",
                                                 "Couldn't get our NodeId - returning 0x0", none};
}

void TestBusQueryCHPlugin::ownNodeId()
{
    QFETCH(QVariant, answer);
    QFETCH(int, expected);
    QFETCH(QList<unsigned long>, pauses);
    QFETCH(QStringList, log);

    if (answer.isValid())
        control(QStringLiteral("SetOwnNodeId"), {answer.toInt()});
    else
        control(QStringLiteral("SetError"), {QStringLiteral("GetOwnNodeId"), QString(), QStringLiteral("no id")});

    BusQueryCHPlugin plugin;
    QList<unsigned long> paused;
    // Records the pause lengths instead of sleeping, so the test neither waits nor misses their
    // values.
    plugin.setPause([&paused](unsigned long ms) { paused.append(ms); });
    LogCapture capture;
    QCOMPARE(int(plugin.getOwnNodeId(0)), expected);
    QCOMPARE(paused, pauses);

    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), log.size());
    for (int i = 0; i < log.size(); ++i) {
        QVERIFY2(lines.at(i).contains("ERROR"), qPrintable(lines.at(i)));
        // Each expected text must appear inside the getOwnNodeId prefix on the line with the same
        // position.
        QVERIFY2(lines.at(i).contains(QStringLiteral(":getOwnNodeId()  [%1]").arg(log.at(i))), qPrintable(lines.at(i)));
    }
}

void TestBusQueryCHPlugin::resetIsRelayed()
{
    BusQueryCHPlugin plugin;
    // Watches for the peer's reset signal being passed on as hasReset.
    QSignalSpy spy(&plugin, &BusQueryCHPlugin::hasReset);
    control(QStringLiteral("EmitCanHandlerReset"));
    QTRY_COMPARE(spy.count(), 1);
    // It changes nothing: the plug-in is used as before.
    QByteArray value;
    QVERIFY(plugin.getCanData(1, 10, 0x3400, 2, &value));
}

// The mapper reads the own node id 42 set at start. The preset bytes e1 00 are read as 0x00E1 =
// 225. Writing int16 -20 reads back as 0xFFEC.
void TestBusQueryCHPlugin::startUpThroughTheMapper()
{
    FunctionUnitMapper::resetForTesting();
    BusQueryCHPlugin plugin;
    plugin.setPause([](unsigned long) {});
    // As the application hands it over: by its interface part.
    IBusQuery *busQuery = qobject_cast<IBusQuery *>(&plugin);
    QVERIFY(busQuery);
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    mapper->getBusQueryHandler()->setBusQuery(busQuery);
    mapper->updateOwnNodeId();
    QCOMPARE(int(mapper->getOwnNodeId()), 42);

    uint16_t value = 0;
    QVERIFY(mapper->getBusQueryHandler()->getVal(1, 10, 0x3400, 2, value));
    QCOMPARE(value, uint16_t(225));
    QVERIFY(mapper->getBusQueryHandler()->setVal(1, 10, 0x3400, 2, int16_t(-20)));
    QVERIFY(mapper->getBusQueryHandler()->getVal(1, 10, 0x3400, 2, value));
    QCOMPARE(value, uint16_t(0xFFEC));
    // Restores 225, so later tests still find the preset value.
    QVERIFY(mapper->getBusQueryHandler()->setVal(1, 10, 0x3400, 2, uint16_t(225)));
    // Reset so the mapper's handler keeps no pointer to the local plug-in.
    FunctionUnitMapper::resetForTesting();
}

void TestBusQueryCHPlugin::interfaceStructures()
{
    // Registers the D-Bus types of the command and return structures before the proxy sends them.
    registerCanHandlerTypes();
    NlKvoQxPluginsCanHandlerInterface proxy(kService, QStringLiteral("/nl/kvo/qx/plugins/CanHandler"),
                                            QDBusConnection::sessionBus());
    // The first command writes 4 bytes; the second uses index 0x10000, beyond 16 bits, and gets
    // -1.
    QDBusPendingReply<QList<int>> written =
        proxy.SetMultipleCanData({SetMultipleCanDataCommand(0, 7, 0x3410, 0, QByteArray::fromHex("01020304")),
                                  SetMultipleCanDataCommand(0, 7, 0x10000, 0, QByteArray::fromHex("01"))},
                                 1);
    written.waitForFinished();
    QVERIFY2(written.isValid(), qPrintable(written.error().message()));
    QCOMPARE(written.value(), (QList<int> {4, -1}));

    QDBusPendingReply<QList<GetMultipleCanDataReturnData>> read = proxy.GetMultipleCanData(
        {GetMultipleCanDataCommand(0, 7, 0x3410, 0), GetMultipleCanDataCommand(0, 8, 0x3410, 0)}, 1);
    read.waitForFinished();
    QVERIFY2(read.isValid(), qPrintable(read.error().message()));
    QCOMPARE(read.value().size(), 2);
    // Node 7 answers result 1 with its written bytes; node 8 has nothing and answers result 0 with
    // empty data.
    QCOMPARE(read.value().at(0).getResult(), 1);
    QCOMPARE(read.value().at(0).getData(), QByteArray::fromHex("01020304"));
    QCOMPARE(read.value().at(1).getResult(), 0);
    QVERIFY(read.value().at(1).getData().isEmpty());

    QDBusPendingReply<int> byte = proxy.GetCanByte(0, 7, 0x3410, 0);
    byte.waitForFinished();
    // GetCanByte returns the first stored byte, 01.
    QCOMPARE(byte.value(), 1);
}

void TestBusQueryCHPlugin::withoutPeer()
{
    // Stops the shared peer, so any test after this one must start its own.
    m_peer.terminate();
    QVERIFY(m_peer.waitForFinished());
    QTRY_VERIFY(!serviceRegistered());

    BusQueryCHPlugin plugin;
    LogCapture capture;
    QByteArray value("stale");
    QVERIFY(!plugin.getCanData(1, 10, 0x3400, 2, &value));
    QVERIFY(value.isEmpty());
    // With no peer, the bus daemon's unknown-service error is logged and the buffer is emptied.
    QVERIFY2(capture.contains("Reply-error=org.freedesktop.DBus.Error.ServiceUnknown"), qPrintable(capture.text()));

    QString text;
    plugin.getCanData(1, 10, 0x3400, 2, [&text](const std::exception_ptr &e, const QByteArray &) { text = exceptionText(e); });
    // The callback read gets the same generic text as for an error reply.
    QTRY_COMPARE(text, QStringLiteral("DBus reply was invalid."));
}

void TestBusQueryCHPlugin::servesSimulationFiles()
{
    // The same simulation files as "--sim", reached through the plug-in's
    // interface: the default bus access runs end to end on a desktop.
    SimulationFiles files("Node,Index,SubIndex,Value,Description\n"
                          "1,0x3400,2,e1 00,Flow temperature\n"
                          "20,0x2001,2,03 14,This unit\n");
    // Needed when this test runs alone and the shared peer is still up, since both processes would
    // claim the same name.
    if (m_peer.state() != QProcess::NotRunning) {
        m_peer.terminate();
        QVERIFY(m_peer.waitForFinished());
    }
    QTRY_VERIFY(!serviceRegistered());
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(CANHANDLER_STANDIN_PATH), {"--sim", files.directory()});
    QVERIFY(peer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(serviceRegistered(), 10000);

    BusQueryCHPlugin plugin;
    // A pause that does nothing, so the own-node-id lookup does not sleep.
    plugin.setPause([](int) {});
    QByteArray value;
    QVERIFY(plugin.getCanData(0, 1, 0x3400, 2, &value));
    QCOMPARE(value, QByteArray::fromHex("e100"));
    // Read as 20, from the row whose description is "This unit".
    QCOMPARE(plugin.getOwnNodeId(0), uint8_t(20));
    QVERIFY(plugin.setCanData(0, 1, 0x3401, 0, QByteArray::fromHex("d200")));
    // The written value appears in the live file with its bytes in upper-case hex.
    QVERIFY2(files.live().contains("1,0x3401,0,D2 00"), files.live().constData());

    peer.terminate();
    // Terminated and awaited here, since this peer is local to the test and cleanupTestCase stops
    // only the shared one.
    QVERIFY(peer.waitForFinished());
    QTRY_VERIFY(!serviceRegistered());
}

TAVRINO_TEST_GUILESS_MAIN(TestBusQueryCHPlugin)
#include "tst_busquerychplugin.moc"
