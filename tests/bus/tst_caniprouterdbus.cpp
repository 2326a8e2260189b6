/*
 * Runs CANIPRouterDBus, a D-Bus client of the CANIP router, against a separate peer process
 * started once on the test session bus. initTestCase refuses to run if the router service is
 * already registered, then seeds the peer with values per line and address. init clears the peer's
 * faults and recorded calls before each test, so a SetReply, SetError or SetNoReply from one test
 * never reaches the next. Each test compares the client's result with the calls the peer recorded.
 * withoutRouter stops the peer and must run last.
 */
#include "bus/caniprouterdbus.h"
#include "frameworkstandinpeer.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// Used to check that the bus is free of a router and that the error text names the missing
// service.
const QString kRouterService = QStringLiteral("nl.kvo.qx.framework.CANIPRouter");

// Renders each item as key=hex value and sorts the texts, so the comparison does not depend on how
// the keys are ordered.
QStringList sortedAnswers(const CANIPGetListResult &result)
{
    QStringList answers;
    for (auto it = result.items.cbegin(); it != result.items.cend(); ++it)
        answers << it.key().toString() + QLatin1Char('=') + QString::fromLatin1(it.value().toHex());
    answers.sort();
    return answers;
}

} // namespace

// The D-Bus router client against the framework stand-in, run as a process
// of its own on the test session bus.
class TestCANIPRouterDBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void processCANIP_data();
    void processCANIP();
    void errorReplyCarriesTheBusError();
    void datapointRead();
    void availability_data();
    void availability();
    void deliveryDoesNotWait();
    void getList_data();
    void getList();
    void withoutRouter(); // stops the peer: keep it last

private:
    FrameworkStandInPeer m_peer {QStringLiteral(FRAMEWORK_STANDIN_PATH)};
};

void TestCANIPRouterDBus::initTestCase()
{
    // A router already on the bus would answer instead of the peer.
    QVERIFY2(!FrameworkStandInPeer::isRegistered(kRouterService), "another router is on the test bus");
    QVERIFY(m_peer.start({"--services", "router", "--value", "0:0x10:0x3410:2=4142", "--value",
                          "0:0x10:0x5404:1=ffff", "--value", "1:0x10:0x5404:1=2c01"}));
}

void TestCANIPRouterDBus::init()
{
    // Once withoutRouter has stopped the peer, there is nothing left to clear.
    if (m_peer.isRunning()) {
        QVERIFY(m_peer.control(QStringLiteral("ClearFaults")));
        QVERIFY(m_peer.control(QStringLiteral("ClearCalls")));
    }
}

void TestCANIPRouterDBus::cleanupTestCase()
{
    m_peer.stop();
}

void TestCANIPRouterDBus::processCANIP_data()
{
    QTest::addColumn<QByteArray>("reply"); // null: the stand-in answers from its datapoints
    QTest::addColumn<bool>("isError");
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("errorMessage");

    QTest::newRow("read answered") << QByteArray() << false << 1 << QByteArray::fromHex("4142") << QString()
                                   << QString();
    QTest::newRow("version 1.8 reply") << QByteArray::fromHex("000001103410024142") << false << 1
                                       << QByteArray::fromHex("4142") << QString() << QString();
    // An error answer from the router is flagged as an error, but its function and data are still
    // parsed.
    QTest::newRow("read error") << QByteArray::fromHex("020000000215103410020609") << true << 2
                                << QByteArray::fromHex("0609") << QString() << QString();
    // A reply shorter than two bytes fails header parsing. The error name and text come from the
    // client, not from the bus.
    QTest::newRow("one byte") << QByteArray::fromHex("02") << true << 0 << QByteArray() << "CANIPHeaderError"
                              << "CANIPHeader: Header must be at least 2 bytes";
    // QByteArray("") is empty but not null, so it is installed as the reply instead of letting the
    // peer answer from its values.
    QTest::newRow("empty") << QByteArray("") << true << 0 << QByteArray() << "CANIPHeaderError"
                           << "CANIPHeader: Header must be at least 2 bytes";
}

void TestCANIPRouterDBus::processCANIP()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, isError);
    QFETCH(int, function);
    QFETCH(QByteArray, data);
    QFETCH(QString, errorName);
    QFETCH(QString, errorMessage);

    if (!reply.isNull())
        QVERIFY(m_peer.control(QStringLiteral("SetReply"), {QStringLiteral("ProcessCANIP"), reply}));
    CANIPRouterDBus router;
    const CANIPResult result
        = router.ProcessCANIP(QByteArray::fromHex("0a0b"), 7, QByteArray::fromHex("02000000001510341002"));
    QCOMPARE(result.isError, isError);
    QCOMPARE(int(result.header.function), function);
    QCOMPARE(result.data, data);
    QCOMPARE(result.errorName, errorName);
    QCOMPARE(result.errorMessage, errorMessage);
    // Exactly one call was made, with the handle, number and payload passed on unchanged.
    QCOMPARE(m_peer.calls(), QStringList {"ProcessCANIP(0a0b, 7, 02000000001510341002)"});
}

void TestCANIPRouterDBus::errorReplyCarriesTheBusError()
{
    QVERIFY(m_peer.control(QStringLiteral("SetError"),
                           {QStringLiteral("ProcessCANIP"), QStringLiteral("nl.kvo.Test.Refused"),
                            QStringLiteral("router says no")}));
    CANIPRouterDBus router;
    const CANIPResult result = router.ProcessCANIP(QByteArray(), 1, QByteArray::fromHex("02000000001510341002"));
    QVERIFY(result.isError);
    QCOMPARE(result.errorName, QStringLiteral("nl.kvo.Test.Refused"));
    QCOMPARE(result.errorMessage, QStringLiteral("router says no"));
    QVERIFY(result.data.isEmpty());
    // On a bus error the header stays default-constructed.
    QCOMPARE(result.header.toString(), CANIPHeader().toString());
}

void TestCANIPRouterDBus::datapointRead()
{
    CANIPRouterDBus router;
    const CANIPResult result = router.ProcessCANIPDatapoint(QByteArray::fromHex("ab"), 3, 21, 1, 0x10, 0x5404, 1);
    QVERIFY(!result.isError);
    QCOMPARE(result.data, QByteArray::fromHex("2c01"));
    QCOMPARE(int(result.header.lineId), 1);
    QCOMPARE(m_peer.calls(), QStringList {"ProcessCANIP(ab, 3, 02000100001510540401)"});
}

void TestCANIPRouterDBus::availability_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("available");
    QTest::newRow("served") << QByteArray::fromHex("02000000001510341002") << false << true;
    // A plain false answer from the router, with no fault involved.
    QTest::newRow("router says no") << QByteArray::fromHex("02") << false << false;
    QTest::newRow("error reply") << QByteArray::fromHex("02000000001510341002") << true << false;
}

void TestCANIPRouterDBus::availability()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, fails);
    QFETCH(bool, available);
    if (fails)
        QVERIFY(m_peer.control(QStringLiteral("SetError"),
                               {QStringLiteral("IsCANIPAvailable"), QString(), QStringLiteral("failed")}));
    CANIPRouterDBus router;
    QCOMPARE(router.IsCANIPAvailable(payload), available);
    // Exactly one call is recorded, even when it fails.
    QCOMPARE(m_peer.calls(), QStringList {QStringLiteral("IsCANIPAvailable(%1)").arg(QString::fromLatin1(payload.toHex()))});
}

void TestCANIPRouterDBus::deliveryDoesNotWait()
{
    // A router that never answers would hold a waiting call for the bus's
    // whole reply time-out (25 s).
    QVERIFY(m_peer.control(QStringLiteral("SetNoReply"), {QStringLiteral("DeliverCANIP")}));
    CANIPRouterDBus router;
    QElapsedTimer timer;
    timer.start();
    router.DeliverCANIP(QStringLiteral("ZuvPlugin"), QByteArray::fromHex("0a1b"), QByteArray::fromHex("0102"));
    // A bound of 5 s, far below the 25 s time-out, shows the client does not wait for a reply.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(m_peer.calls(), QStringList {"DeliverCANIP(ZuvPlugin, 0a1b, 0102)"});
}

void TestCANIPRouterDBus::getList_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("routerFails");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("answers");

    const QString a = CANIPGetListHeader(1, 0x10, 0x5404, 1).toString();
    const QString b = CANIPGetListHeader(1, 0x10, 0x3410, 2).toString();
    QTest::newRow("all answered") << 0 << false << 1 << QStringList {b + "=4142", a + "=ffff"};
    QTest::newRow("one never answered") << 1 << false << 2 << QStringList {a + "=2c01"};
    // Both calls fail, and nothing is returned.
    QTest::newRow("error replies") << 0 << true << 2 << QStringList();
}

void TestCANIPRouterDBus::getList()
{
    QFETCH(int, line);
    QFETCH(bool, routerFails);
    QFETCH(int, requests);
    QFETCH(QStringList, answers);

    if (routerFails)
        QVERIFY(m_peer.control(QStringLiteral("SetError"),
                               {QStringLiteral("ProcessCANIP"), QString(), QStringLiteral("failed")}));
    CANIPRouterDBus router;
    const CANIPGetListResult result = router.ProcessGetList(
        QByteArray::fromHex("01"), 2, 20, uint8_t(line), 3,
        {CANIPGetListHeader(0, 0x10, 0x5404, 1), CANIPGetListHeader(0, 0x10, 0x3410, 2)});
    QCOMPARE(sortedAnswers(result), answers);
    const QString lineId = QString::number(line).rightJustified(2, QLatin1Char('0'));
    const QString call = "ProcessCANIP(01, 2, 0200" + lineId + "0008140200105404010010341002)";
    // Expects the same call text, repeated requests times.
    QCOMPARE(m_peer.calls(), QStringList(QVector<QString>(requests, call).toList()));
}

void TestCANIPRouterDBus::withoutRouter()
{
    // From here on the router service is gone from the bus.
    QVERIFY(m_peer.stop());
    CANIPRouterDBus router;
    QVERIFY(!router.IsCANIPAvailable(QByteArray::fromHex("02000000001510341002")));
    const CANIPResult result = router.ProcessCANIP(QByteArray(), 1, QByteArray::fromHex("02000000001510341002"));
    QVERIFY(result.isError);
    // The bus itself reports the unknown service, and the message names it.
    QCOMPARE(result.errorName, QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
    QVERIFY2(result.errorMessage.contains(kRouterService), qPrintable(result.errorMessage));
    // This call must simply return, with no router to deliver to.
    router.DeliverCANIP(QStringLiteral("ZuvPlugin"), QByteArray(), QByteArray::fromHex("0102"));
    QVERIFY(router.ProcessGetList(QByteArray(), 1, 20, 0, 3, {CANIPGetListHeader(0, 0x10, 0x3410, 2)}).items.isEmpty());
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPRouterDBus)
#include "tst_caniprouterdbus.moc"
