/*
 * Tests two D-Bus bus-access implementations, a router client and a sibling plug-in, against a
 * peer process that records each call it receives and can be told what to answer. Each data-driven
 * test runs once per Execution value: makeBusQuery picks the implementation, methodOf and recorded
 * give the method name and the call text the peer logs, and sourceUnitOf gives the prefix its log
 * lines carry. Delivery and the readAsync/writeAsync helpers capture callback results and whether
 * a callback ran before the call returned. init clears the peer's faults and call log before every
 * test. The last two tests stop the peer, so slot order matters.
 */
#include "bus/busquerycaniprouter.h"
#include "bus/busqueryhandler.h"
#include "bus/busqueryzuvv2.h"
#include "deviceconfigfolder.h"
#include "exceptiontext.h"
#include "frameworkstandinpeer.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// Selects which implementation a data row exercises; it is registered as a metatype so it can sit
// in a test-data column.
enum class Execution { Router, Sibling };

// Router gives BusQueryCANIPRouter; any other value gives BusQueryZUVV2.
std::unique_ptr<IBusQuery> makeBusQuery(Execution execution)
{
    if (execution == Execution::Router)
        return std::make_unique<BusQueryCANIPRouter>();
    return std::make_unique<BusQueryZUVV2>();
}

// The D-Bus method each execution calls, and how the stand-in records a call
// of it with its payload.
QString methodOf(Execution execution)
{
    return execution == Execution::Router ? QStringLiteral("ProcessCANIP") : QStringLiteral("OnProcessCANIP");
}

// Builds the exact text the peer logs for one call, so tests can compare its call list line by
// line. The default authentication of 1 is what the device-configuration test expects when the
// file, its entry or a parsable number is absent. For example, a router read of
// "02000000001510341002" with no config gives "ProcessCANIP(, 1, 02000000001510341002)".
QString recorded(Execution execution, const char *payloadHex, int authentication = 1)
{
    if (execution == Execution::Router)
        return QStringLiteral("ProcessCANIP(, %1, %2)").arg(authentication).arg(QLatin1String(payloadHex));
    return QStringLiteral("OnProcessCANIP(Tavrino, , %1, %2)").arg(authentication).arg(QLatin1String(payloadHex));
}

// Prefix each log line from the chosen implementation contains; tests match on it to check which
// unit logged.
const char *sourceUnitOf(Execution execution)
{
    return execution == Execution::Router ? "busqueryexecution_caniprouter:" : "busqueryexecution_zuv_V2:";
}

// What an asynchronous call delivered, and whether it came only after the
// caller had returned.
struct Delivery
{
    // Set only after the asynchronous call has returned, so the callback can tell whether it ran
    // inside that call.
    bool returned = false;
    // Counted rather than flagged so a callback that fires twice shows up as 2 and fails
    // QTRY_COMPARE(..., 1).
    int calls = 0;
    // True when the callback ran synchronously, before the helper set returned.
    bool early = false;
    // Starts as a non-empty text so a test that expects an empty error fails unless the callback
    // actually ran and cleared it.
    QString error = QStringLiteral("not called");
    QByteArray value = "not called";
};

// The Delivery must stay alive until its callback has run; every caller waits on calls with
// QTRY_COMPARE while the Delivery is still in scope.
void readAsync(IBusQuery &busQuery, uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, Delivery *delivery)
{
    busQuery.getCanData(line, node, index, subIndex, [delivery](const std::exception_ptr &error, const QByteArray &value) {
        ++delivery->calls;
        delivery->early = !delivery->returned;
        // The tests expect an empty text here when the call succeeded.
        delivery->error = exceptionText(error);
        delivery->value = value;
    });
    delivery->returned = true;
}

// Same contract as readAsync, for writes; the write callback carries no value, so value keeps its
// initial text.
void writeAsync(IBusQuery &busQuery, uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                const QByteArray &value, Delivery *delivery)
{
    busQuery.setCanData(line, node, index, subIndex, value, [delivery](const std::exception_ptr &error) {
        ++delivery->calls;
        delivery->early = !delivery->returned;
        delivery->error = exceptionText(error);
    });
    delivery->returned = true;
}

// Adds one router row and one sibling row, each carrying only the Execution; the caller must add
// that single column first.
void addExecutionRows(const char *name)
{
    QTest::newRow(qPrintable(QStringLiteral("router, %1").arg(QLatin1String(name)))) << Execution::Router;
    QTest::newRow(qPrintable(QStringLiteral("sibling, %1").arg(QLatin1String(name)))) << Execution::Sibling;
}

} // namespace

// Required for QTest::addColumn<Execution> and QFETCH of the enum; initTestCase also registers it
// at run time.
Q_DECLARE_METATYPE(Execution)

// The bus accesses through the framework's router and through the sibling bus
// plug-in, against the framework stand-in run as a process of its own on the
// test session bus.
class TestCanipBusAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void requestsOnTheWire_data();
    void requestsOnTheWire();
    void siblingQualityOfService_data();
    void siblingQualityOfService();
    void readAnswers_data();
    void readAnswers();
    void writeAnswers_data();
    void writeAnswers();
    void undecodableAnswersOncePerRun_data();
    void undecodableAnswersOncePerRun();
    void errorReply_data();
    void errorReply();
    void servesTheStandInsDatapoints_data();
    void servesTheStandInsDatapoints();
    void callBackOutlivesTheBusAccess_data();
    void callBackOutlivesTheBusAccess();
    void siblingRefusesOtherLinesAsynchronously();
    void ownNodeIdWithoutACall_data();
    void ownNodeIdWithoutACall();
    void routerWaitsOneMinute();
    void authenticationFromTheDeviceConfiguration_data();
    void authenticationFromTheDeviceConfiguration();
    void unansweredRouterLoggedOncePerRun();
    void withoutPeer_data();
    // Qt Test runs these slots in declaration order, which is what lets earlier tests rely on a
    // running peer.
    void withoutPeer(); // stops the peer: keep it last

private:
    // Shared by all tests; started once in initTestCase and stopped by
    // unansweredRouterLoggedOncePerRun, withoutPeer and cleanupTestCase.
    FrameworkStandInPeer m_peer {QStringLiteral(FRAMEWORK_STANDIN_PATH)};
};

void TestCanipBusAccess::initTestCase()
{
    qRegisterMetaType<Execution>();
    // If a real router already owns that name on the bus, calls would not reach the peer and the
    // recorded-call checks would be meaningless.
    QVERIFY2(!FrameworkStandInPeer::isRegistered(QStringLiteral("nl.kvo.qx.framework.CANIPRouter")),
             "another router is on the test bus");
    QVERIFY(m_peer.start({"--value", "0:0x10:0x3410:2=4142", "--value", "1:0x10:0x3410:2=4344"}));
}

void TestCanipBusAccess::init()
{
    // Skipped when an earlier test left the peer stopped, since control calls would fail then.
    if (m_peer.isRunning()) {
        // Faults and recorded calls left by one test would otherwise leak into the next test's
        // exact call-list comparisons.
        QVERIFY(m_peer.control(QStringLiteral("ClearFaults")));
        QVERIFY(m_peer.control(QStringLiteral("ClearCalls")));
    }
}

void TestCanipBusAccess::cleanupTestCase()
{
    m_peer.stop();
}

void TestCanipBusAccess::requestsOnTheWire_data()
{
    QTest::addColumn<Execution>("execution");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("line");
    // Every row expects exactly one payload, so an extra or retried call makes the comparison
    // fail.
    QTest::addColumn<QStringList>("expected"); // payloads

    for (Execution execution : {Execution::Router, Execution::Sibling}) {
        const char *name = execution == Execution::Router ? "router" : "sibling";
        QTest::addRow("%s, blocking read", name) << execution << "read" << 0 << QStringList {"02000000001510341002"};
        QTest::addRow("%s, blocking read, line 1", name)
            << execution << "read" << 1 << QStringList {"02000100001510341002"};
        // Router and sibling write requests differ in one byte, so the write rows pick the payload
        // per implementation.
        QTest::addRow("%s, blocking write", name) << execution << "write" << 0 << QStringList {
            execution == Execution::Router ? "020000000415035404012c01" : "020000000401035404012c01"};
        QTest::addRow("%s, asynchronous write", name) << execution << "write async" << 0 << QStringList {
            execution == Execution::Router ? "020000000415035404012c01" : "020000000401035404012c01"};
    }
    QTest::addRow("router, asynchronous read, line 1")
        << Execution::Router << "read async" << 1 << QStringList {"02000100001510341002"};
    QTest::addRow("sibling, asynchronous read")
        << Execution::Sibling << "read async" << 0 << QStringList {"02000000001510341002"};
}

void TestCanipBusAccess::requestsOnTheWire()
{
    QFETCH(Execution, execution);
    QFETCH(QString, operation);
    QFETCH(int, line);
    QFETCH(QStringList, expected);

    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);
    QByteArray value;
    Delivery delivery;
    if (operation == QLatin1String("read")) {
        busQuery->getCanData(uint8_t(line), 0x10, 0x3410, 2, &value);
    } else if (operation == QLatin1String("read async")) {
        readAsync(*busQuery, uint8_t(line), 0x10, 0x3410, 2, &delivery);
        // Waiting for the callback guarantees the request has reached the peer before its call
        // list is read.
        QTRY_COMPARE(delivery.calls, 1);
    } else if (operation == QLatin1String("write")) {
        busQuery->setCanData(uint8_t(line), 3, 0x5404, 1, QByteArray::fromHex("2c01"));
    } else {
        writeAsync(*busQuery, uint8_t(line), 3, 0x5404, 1, QByteArray::fromHex("2c01"), &delivery);
        QTRY_COMPARE(delivery.calls, 1);
    }
    QStringList calls;
    for (const QString &payload : expected)
        calls << recorded(execution, qPrintable(payload));
    // The peer's recorded calls must match exactly, so ordering, count and payload text are all
    // checked.
    QCOMPARE(m_peer.calls(), calls);
}

// The sibling's read request depends on the index: 0x5404 and 0x5434 give "0110" where their
// neighbours 0x5403 and 0x5405 give "1510", so adjacent indexes are checked too.
void TestCanipBusAccess::siblingQualityOfService_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("payload");
    QTest::newRow("zone room temperature") << 0x5404 << "02000000000110540402";
    QTest::newRow("0x5434") << 0x5434 << "02000000000110543402";
    QTest::newRow("0x5405") << 0x5405 << "02000000001510540502";
    QTest::newRow("0x5403") << 0x5403 << "02000000001510540302";
}

void TestCanipBusAccess::siblingQualityOfService()
{
    QFETCH(int, index);
    QFETCH(QString, payload);
    BusQueryZUVV2 sibling;
    QByteArray value;
    sibling.getCanData(0, 0x10, uint16_t(index), 2, &value);
    QCOMPARE(m_peer.calls(), QStringList {recorded(Execution::Sibling, qPrintable(payload))});
}

void TestCanipBusAccess::readAnswers_data()
{
    QTest::addColumn<Execution>("execution");
    // A null array means no reply override is set; an empty, non-null one is sent as a zero-byte
    // reply.
    QTest::addColumn<QByteArray>("reply"); // null: the stand-in answers from its datapoints
    QTest::addColumn<bool>("version18");
    QTest::addColumn<int>("subIndex"); // 3 is a datapoint the stand-in does not hold
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("value");
    // Written as "LEVEL:message"; readAnswers splits it at the first colon.
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("asyncError");
    QTest::addColumn<QByteArray>("asyncValue");

    // A well-formed reply carrying the bytes 4142; the blocking and asynchronous reads should both
    // return exactly those bytes.
    const QByteArray reply20 = QByteArray::fromHex("020000000115103410024142");
    const QByteArray nack = QByteArray::fromHex("02000000051510341002");
    for (Execution execution : {Execution::Router, Execution::Sibling}) {
        const char *name = execution == Execution::Router ? "router" : "sibling";
        QTest::addRow("%s, version 2.0", name) << execution << reply20 << false << 2 << true << QByteArray::fromHex("4142")
                                              << QString() << QString() << QByteArray::fromHex("4142");
        QTest::addRow("%s, version 1.8", name) << execution << QByteArray() << true << 2 << true
                                              << QByteArray::fromHex("4142") << QString() << QString()
                                              << QByteArray::fromHex("4142");
        QTest::addRow("%s, header only", name) << execution << QByteArray::fromHex("02000000011510341002") << false << 2
                                              << true << QByteArray("") << QString() << QString() << QByteArray("");
        // This reply is valid, but it is not a read answer: the blocking call fails and still
        // hands back the whole reply as the value.
        QTest::addRow("%s, write acknowledgement", name)
            << execution << nack << false << 2 << false << nack << "ERROR:ZUV returned NACK"
            << "Read was not acknowledged." << QByteArray();
        // Subindex 3 is not held by the peer, so its own answer carries the failure; the blocking
        // read again returns the raw answer.
        QTest::addRow("%s, read error", name) << execution << QByteArray() << false << 3 << false
                                             << QByteArray::fromHex("02000000021510341003") << "ERROR:ZUV returned NACK"
                                             << "Read was not acknowledged." << QByteArray();
        // A zero-byte reply makes header decoding fail; the blocking value becomes empty,
        // replacing "stale", and the async error carries the decoder's text.
        QTest::addRow("%s, empty", name) << execution << QByteArray("") << false << 2 << false << QByteArray("")
                                        << "WARNING:Reply of 0 bytes does not decode (CANIPHeader: Header must be at "
                                           "least 2 bytes); further such replies are not logged until one decodes"
                                        << "Constructing 'CANIPHeader' failed due to 'CANIPHeader: Header must be at "
                                           "least 2 bytes'"
                                        << QByteArray();
        QTest::addRow("%s, unknown version", name)
            << execution << QByteArray::fromHex("0301000001") << false << 2 << false << QByteArray("")
            << "WARNING:Reply of 5 bytes does not decode (CANIP version unkown!!); further such replies are not "
               "logged until one decodes"
            << "Constructing 'CANIPHeader' failed due to 'CANIP version unkown!!'" << QByteArray();
    }
}

void TestCanipBusAccess::readAnswers()
{
    QFETCH(Execution, execution);
    QFETCH(QByteArray, reply);
    QFETCH(bool, version18);
    QFETCH(int, subIndex);
    QFETCH(bool, ok);
    QFETCH(QByteArray, value);
    QFETCH(QString, log);
    QFETCH(QString, asyncError);
    QFETCH(QByteArray, asyncValue);

    // Without an override the peer answers from the datapoint seeded in initTestCase.
    if (!reply.isNull())
        QVERIFY(m_peer.control(QStringLiteral("SetReply"), {methodOf(execution), reply}));
    QVERIFY(m_peer.control(QStringLiteral("SetVersion18"), {version18}));
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);

    LogCapture capture;
    // Pre-filled so the test proves getCanData overwrites the output on success and on failure
    // alike.
    QByteArray read("stale");
    QCOMPARE(busQuery->getCanData(0, 0x10, 0x3410, uint8_t(subIndex), &read), ok);
    QCOMPARE(read, value);
    const QStringList lines = capture.lines();
    if (log.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(capture.text()));
    } else {
        const QString level = log.section(QLatin1Char(':'), 0, 0);
        // section(':', 1) keeps everything after the first colon, so a message such as "Reply of 0
        // bytes does not decode (CANIPHeader: Header ...)" keeps its own inner colon.
        const QString message = log.section(QLatin1Char(':'), 1);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(level), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).contains(QLatin1String(sourceUnitOf(execution))), qPrintable(lines.at(0)));
        // The log line must name the function and wrap the message in brackets after two spaces.
        QVERIFY2(lines.at(0).contains(QStringLiteral(":getCanData()  [%1]").arg(message)), qPrintable(lines.at(0)));
    }

    Delivery delivery;
    readAsync(*busQuery, 0, 0x10, 0x3410, uint8_t(subIndex), &delivery);
    QTRY_COMPARE(delivery.calls, 1);
    // The callback must never run inside getCanData itself, even when the reply fails to decode.
    QVERIFY(!delivery.early);
    QCOMPARE(delivery.error, asyncError);
    QCOMPARE(delivery.value, asyncValue);
    // The asynchronous read must add no log line in any row: on an undecodable reply it falls
    // inside the run the blocking read already logged.
    QVERIFY2(capture.lines().size() == lines.size(), qPrintable(capture.text()));
}

void TestCanipBusAccess::writeAnswers_data()
{
    QTest::addColumn<Execution>("execution");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("asyncError");

    for (Execution execution : {Execution::Router, Execution::Sibling}) {
        const char *name = execution == Execution::Router ? "router" : "sibling";
        QTest::addRow("%s, acknowledged", name)
            << execution << QByteArray::fromHex("02000000051503540401") << true << QString() << QString();
        QTest::addRow("%s, version 1.8 acknowledgement", name)
            << execution << QByteArray::fromHex("00000503540401") << true << QString() << QString();
        // A read reply to a write request decodes but is not an acknowledgement, so it fails with
        // a warning.
        QTest::addRow("%s, read reply", name)
            << execution << QByteArray::fromHex("020000000115035404012c01") << false
            << "Reply valid, but no write ack (0x05). got 0x1 in stead" << "Read was not acknowledged.";
        // Unlike readAnswers, the write log is given without a level; writeAnswers checks for
        // WARNING on every failing row.
        QTest::addRow("%s, empty", name) << execution << QByteArray("") << false
                                        << "Reply of 0 bytes does not decode (CANIPHeader: Header must be at least 2 "
                                           "bytes); further such replies are not logged until one decodes"
                                        << "Constructing 'CANIPHeader' failed due to 'CANIPHeader: Header must be at "
                                           "least 2 bytes'";
    }
}

void TestCanipBusAccess::writeAnswers()
{
    QFETCH(Execution, execution);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QString, log);
    QFETCH(QString, asyncError);

    QVERIFY(m_peer.control(QStringLiteral("SetReply"), {methodOf(execution), reply}));
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);
    LogCapture capture;
    // Each row uses a fresh bus query, so the undecodable-reply run starts anew and the empty row
    // is logged.
    QCOMPARE(busQuery->setCanData(0, 3, 0x5404, 1, QByteArray::fromHex("2c01")), ok);
    const QStringList lines = capture.lines();
    if (log.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(capture.text()));
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QLatin1String("WARNING")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).contains(QLatin1String(sourceUnitOf(execution))), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).contains(QStringLiteral(":setCanData()  [%1]").arg(log)), qPrintable(lines.at(0)));
    }

    Delivery delivery;
    writeAsync(*busQuery, 0, 3, 0x5404, 1, QByteArray::fromHex("2c01"), &delivery);
    QTRY_COMPARE(delivery.calls, 1);
    QVERIFY(!delivery.early);
    QCOMPARE(delivery.error, asyncError);
    // As with reads, the asynchronous write adds no log line beyond the blocking one.
    QCOMPARE(capture.lines().size(), lines.size());
}

void TestCanipBusAccess::undecodableAnswersOncePerRun_data()
{
    QTest::addColumn<Execution>("execution");
    addExecutionRows("garbage, healed, garbage");
}

void TestCanipBusAccess::undecodableAnswersOncePerRun()
{
    QFETCH(Execution, execution);
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);
    LogCapture capture;
    // Re-queried on each use so it reflects lines captured since the last check.
    const auto warnings = [&capture] { return capture.linesContaining(QStringLiteral("does not decode")); };

    // Reads and writes alike: one line for the run, with the call and the length.
    QVERIFY(m_peer.control(QStringLiteral("SetReply"), {methodOf(execution), QByteArray::fromHex("ff")}));
    // Trace: the 1-byte reply fails the read and is logged; the write with the same reply and the
    // read of a 7-byte reply fail silently, leaving one warning.
    QByteArray value;
    QVERIFY(!busQuery->getCanData(0, 0x10, 0x3410, 2, &value));
    QVERIFY(!busQuery->setCanData(0, 3, 0x5404, 1, QByteArray::fromHex("2c01")));
    QVERIFY(m_peer.control(QStringLiteral("SetReply"), {methodOf(execution), QByteArray::fromHex("ff00ff00ff00ff")}));
    QVERIFY(!busQuery->getCanData(0, 0x10, 0x3410, 2, &value));
    QCOMPARE(warnings().size(), 1);
    QVERIFY2(warnings().at(0).contains(QLatin1String("WARNING")), qPrintable(capture.text()));
    QVERIFY2(warnings().at(0).contains(QLatin1String(":getCanData()  [Reply of 1 bytes does not decode")),
             qPrintable(capture.text()));

    // A reply that decodes ends the run; the next bad one is logged again.
    QVERIFY(m_peer.control(QStringLiteral("ClearFaults")));
    QVERIFY(busQuery->getCanData(0, 0x10, 0x3410, 2, &value));
    QVERIFY(m_peer.control(QStringLiteral("SetReply"), {methodOf(execution), QByteArray::fromHex("ff00ff00ff00ff")}));
    QVERIFY(!busQuery->setCanData(0, 3, 0x5404, 1, QByteArray::fromHex("2c01")));
    QVERIFY(!busQuery->getCanData(0, 0x10, 0x3410, 2, &value));
    // The 7-byte write after the run ended is logged as the second warning; the following read is
    // silent again.
    QCOMPARE(warnings().size(), 2);
    QVERIFY2(warnings().at(1).contains(QLatin1String(":setCanData()  [Reply of 7 bytes does not decode")),
             qPrintable(capture.text()));
}

void TestCanipBusAccess::errorReply_data()
{
    QTest::addColumn<Execution>("execution");
    // The same D-Bus error, with both a name and a message, is set for both rows; only the logged
    // part differs.
    QTest::addColumn<QString>("logged"); // the router names the error's message, the sibling its name
    QTest::newRow("router") << Execution::Router << "Reply-error=no route to node 16";
    QTest::newRow("sibling") << Execution::Sibling << "Reply-error=nl.kvo.Test.Error.Refused";
}

void TestCanipBusAccess::errorReply()
{
    QFETCH(Execution, execution);
    QFETCH(QString, logged);
    QVERIFY(m_peer.control(QStringLiteral("SetError"), {methodOf(execution), QStringLiteral("nl.kvo.Test.Error.Refused"),
                                                        QStringLiteral("no route to node 16")}));
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);

    LogCapture capture;
    QByteArray value("stale");
    QVERIFY(!busQuery->getCanData(0, 0x10, 0x3410, 2, &value));
    // A failed call still empties the output, replacing "stale".
    QVERIFY(value.isEmpty());
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY2(capture.lines().at(0).contains(QLatin1String("ERROR")), qPrintable(capture.text()));
    QVERIFY2(capture.lines().at(0).contains(QStringLiteral(":getCanData()  [%1]").arg(logged)),
             qPrintable(capture.text()));

    capture.clear();
    // The error reply was already logged by the read, so the write in the same failing state logs
    // nothing.
    QVERIFY(!busQuery->setCanData(0, 3, 0x5404, 1, QByteArray::fromHex("2c01")));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));

    Delivery read;
    readAsync(*busQuery, 0, 0x10, 0x3410, 2, &read);
    Delivery written;
    writeAsync(*busQuery, 0, 3, 0x5404, 1, QByteArray::fromHex("2c01"), &written);
    QTRY_COMPARE(read.calls + written.calls, 2);
    // Asynchronous calls report a fixed text instead of the D-Bus error and log nothing.
    QCOMPARE(read.error, QStringLiteral("DBus reply was invalid."));
    QVERIFY(read.value.isEmpty());
    QCOMPARE(written.error, QStringLiteral("DBus reply was invalid."));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestCanipBusAccess::servesTheStandInsDatapoints_data()
{
    QTest::addColumn<Execution>("execution");
    addExecutionRows("written value read back");
}

void TestCanipBusAccess::servesTheStandInsDatapoints()
{
    // As the application uses a bus access: through the typed handler.
    QFETCH(Execution, execution);
    // Declared before the handler so it is destroyed after it; the handler only keeps the raw
    // pointer.
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);
    BusQueryHandler handler(1, 0);
    handler.setBusQuery(busQuery.get());

    std::string text;
    QVERIFY(handler.getVal(1, 0x10, 0x3410, 2, &text));
    QCOMPARE(text, std::string("CD"));
    // The read-back only succeeds if the peer stores written values, which this test relies on.
    QVERIFY(handler.setVal(0, 3, 0x5404, 1, int16_t(300)));
    int16_t temperature = 0;
    QVERIFY(handler.getVal(0, 3, 0x5404, 1, temperature));
    QCOMPARE(temperature, int16_t(300));
}

void TestCanipBusAccess::callBackOutlivesTheBusAccess_data()
{
    QTest::addColumn<Execution>("execution");
    addExecutionRows("read");
}

void TestCanipBusAccess::callBackOutlivesTheBusAccess()
{
    QFETCH(Execution, execution);
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);
    Delivery delivery;
    readAsync(*busQuery, 0, 0x10, 0x3410, 2, &delivery);
    // The bus query is destroyed before the reply can arrive; the pending callback must still run
    // with the value.
    busQuery.reset();
    QTRY_COMPARE(delivery.calls, 1);
    QVERIFY(delivery.error.isEmpty());
    QCOMPARE(delivery.value, QByteArray::fromHex("4142"));
}

void TestCanipBusAccess::siblingRefusesOtherLinesAsynchronously()
{
    BusQueryZUVV2 sibling;
    Delivery read;
    readAsync(sibling, 1, 0x10, 0x3410, 2, &read);
    Delivery written;
    writeAsync(sibling, 1, 3, 0x5404, 1, QByteArray::fromHex("2c01"), &written);
    // Zero right after the calls return: the line check fails both requests, but the failure is
    // delivered later, not inside the call.
    QCOMPARE(read.calls + written.calls, 0);
    QTRY_COMPARE(read.calls + written.calls, 2);
    QVERIFY(!read.early);
    QCOMPARE(read.error, QStringLiteral("Unsupported line id"));
    QVERIFY(read.value.isEmpty());
    QVERIFY(!written.early);
    QCOMPARE(written.error, QStringLiteral("Unsupported line id"));
    // Refused lines never produce a D-Bus call.
    QCOMPARE(m_peer.calls(), QStringList());
}

void TestCanipBusAccess::ownNodeIdWithoutACall_data()
{
    QTest::addColumn<Execution>("execution");
    addExecutionRows("lines 0 and 1");
}

void TestCanipBusAccess::ownNodeIdWithoutACall()
{
    QFETCH(Execution, execution);
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);
    // Both implementations answer 255 for either line without touching the bus.
    QCOMPARE(int(busQuery->getOwnNodeId(0)), 255);
    QCOMPARE(int(busQuery->getOwnNodeId(1)), 255);
    QCOMPARE(m_peer.calls(), QStringList());
}

void TestCanipBusAccess::routerWaitsOneMinute()
{
    BusQueryCANIPRouter router;
    // The router's call timeout is 60000 milliseconds.
    QCOMPARE(router.callTimeout(), 60000);
}

void TestCanipBusAccess::authenticationFromTheDeviceConfiguration_data()
{
    QTest::addColumn<Execution>("execution");
    // A null array means the folder holds no device-configuration file at all.
    QTest::addColumn<QByteArray>("deviceConfig"); // null: no file
    QTest::addColumn<int>("authentication");
    QTest::addColumn<bool>("warning");

    for (Execution execution : {Execution::Router, Execution::Sibling}) {
        const char *name = execution == Execution::Router ? "router" : "sibling";
        QTest::addRow("%s, no file", name) << execution << QByteArray() << 1 << false;
        QTest::addRow("%s, no entry", name) << execution << QByteArray("{\"Other\": \"7\"}") << 1 << false;
        QTest::addRow("%s, configured", name)
            << execution << QByteArray("{\"CanipDatapointAuthentication\": \"7\"}") << 7 << false;
        // A value that does not parse as a number falls back to 1 and logs one warning naming the
        // key.
        QTest::addRow("%s, no number", name)
            << execution << QByteArray("{\"CanipDatapointAuthentication\": \"seven\"}") << 1 << true;
    }
}

void TestCanipBusAccess::authenticationFromTheDeviceConfiguration()
{
    QFETCH(Execution, execution);
    QFETCH(QByteArray, deviceConfig);
    QFETCH(int, authentication);
    QFETCH(bool, warning);

    LogCapture capture;
    std::unique_ptr<IBusQuery> busQuery;
    {
        DeviceConfigFolder folder(deviceConfig);
        QVERIFY(folder.isValid());
        busQuery = makeBusQuery(execution);
    }

    QByteArray value;
    QVERIFY(busQuery->getCanData(0, 0x10, 0x3410, 2, &value));
    // The recorded call shows which authentication value was sent.
    QCOMPARE(m_peer.calls(), QStringList {recorded(execution, "02000000001510341002", authentication)});
    const QStringList warnings = capture.linesContaining(QStringLiteral("CanipDatapointAuthentication"));
    QCOMPARE(warnings.size(), warning ? 1 : 0);
    // The credential itself never reaches the log.
    QVERIFY2(!capture.contains(QStringLiteral("seven")), qPrintable(capture.text()));
}

void TestCanipBusAccess::unansweredRouterLoggedOncePerRun()
{
    // The first read succeeds, proving the router reaches the peer before the outage starts.
    BusQueryCANIPRouter router;
    QByteArray value;
    QVERIFY(router.getCanData(0, 0x10, 0x3410, 2, &value));
    QVERIFY(m_peer.stop());

    // Whichever form fails first tells; the rest of the run is quiet.
    LogCapture capture;
    // Two rounds of an asynchronous read, an asynchronous write and a blocking write give six
    // failures in total.
    for (int round = 0; round < 2; ++round) {
        Delivery read;
        readAsync(router, 0, 0x10, 0x3410, 2, &read);
        Delivery written;
        writeAsync(router, 0, 3, 0x5404, 1, QByteArray::fromHex("2c01"), &written);
        QTRY_COMPARE(read.calls + written.calls, 2);
        QVERIFY(!router.setCanData(0, 3, 0x5404, 1, QByteArray::fromHex("2c01")));
    }
    // Only the first failure, the asynchronous read, is logged; the other five stay quiet.
    QCOMPARE(capture.lines().size(), 1);
    const QString line = capture.lines().first();
    QVERIFY2(line.contains(QLatin1String("ERROR")) && line.contains(QLatin1String(":getCanData()"))
                 && line.contains(QLatin1String("The router did not answer (The name nl.kvo.qx.framework.CANIPRouter")),
             qPrintable(line));

    // An answer ends the run: the next outage is logged again.
    QVERIFY(m_peer.start({"--value", "0:0x10:0x3410:2=4142"}));
    QVERIFY(router.getCanData(0, 0x10, 0x3410, 2, &value));
    QVERIFY(m_peer.stop());
    capture.clear();
    QVERIFY(!router.setCanData(0, 3, 0x5404, 1, QByteArray::fromHex("2c01")));
    // After the successful read ended the run, the first failure of the new outage, a blocking
    // write, is logged.
    QCOMPARE(capture.linesContaining(QStringLiteral(":setCanData()  [The router did not answer")).size(), 1);
    // Restarted so the remaining test finds a peer to stop.
    QVERIFY(m_peer.start());
}

void TestCanipBusAccess::withoutPeer_data()
{
    QTest::addColumn<Execution>("execution");
    QTest::addColumn<QString>("logged");
    QTest::newRow("router") << Execution::Router
                            << "Reply-error=The name nl.kvo.qx.framework.CANIPRouter was not provided by any .service "
                               "files";
    // The router logs the error's message text while the sibling logs the error name.
    QTest::newRow("sibling") << Execution::Sibling << "Reply-error=org.freedesktop.DBus.Error.ServiceUnknown";
}

void TestCanipBusAccess::withoutPeer()
{
    QFETCH(Execution, execution);
    QFETCH(QString, logged);
    // The peer is not restarted; cleanupTestCase stops it again.
    QVERIFY(m_peer.stop());
    // Constructed all the same; every call fails.
    std::unique_ptr<IBusQuery> busQuery = makeBusQuery(execution);

    LogCapture capture;
    QByteArray value("stale");
    QVERIFY(!busQuery->getCanData(0, 0x10, 0x3410, 2, &value));
    QVERIFY(value.isEmpty());
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY2(capture.lines().at(0).contains(QStringLiteral(":getCanData()  [%1]").arg(logged)),
             qPrintable(capture.text()));
    capture.clear();
    // The read has already logged the outage, so the write adds nothing.
    QVERIFY(!busQuery->setCanData(0, 3, 0x5404, 1, QByteArray::fromHex("2c01")));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));

    Delivery read;
    readAsync(*busQuery, 0, 0x10, 0x3410, 2, &read);
    Delivery written;
    writeAsync(*busQuery, 0, 3, 0x5404, 1, QByteArray::fromHex("2c01"), &written);
    QTRY_COMPARE(read.calls + written.calls, 2);
    // Asynchronous failures report the same fixed text as in errorReply.
    QCOMPARE(read.error, QStringLiteral("DBus reply was invalid."));
    QCOMPARE(written.error, QStringLiteral("DBus reply was invalid."));
}

TAVRINO_TEST_GUILESS_MAIN(TestCanipBusAccess)
#include "tst_canipbusaccess.moc"
