/*
 * Checks how DiagnosticInfoThread turns network status reports into wifi and server connection
 * signals. The first test feeds each report straight into networkStatusEvent as a connected flag
 * plus a status number. It records the emitted signals as text in the order they arrive and
 * compares them with the row. A second test attaches the diagnostics to a WifiThread running a
 * WifiSimulation on fake clocks and drives the wifi thread pass by pass on the test's thread. A
 * last test checks that the diagnostics thread's run returns at once.
 */
#include "fakedeviceclocks.h"
#include "hardware/diagnosticinfothread.h"
#include "hardware/wifisimulation.h"
#include "hardware/wifithread.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Connected flag and status of each report.
using Reports = QList<QPair<bool, int>>;

// Sets only Connected; every other field keeps what Wifi_NetworkStatus's default construction
// gives it.
Wifi_NetworkStatus report(bool connected)
{
    Wifi_NetworkStatus status;
    status.Connected = connected;
    return status;
}

} // namespace

class TestDiagnosticInfoThread : public QObject
{
    Q_OBJECT

private slots:
    void announcesChangesOfTheConnection_data();
    void announcesChangesOfTheConnection();
    void followsTheWifiThread();
    void threadBodyEndsAtOnce();
};

void TestDiagnosticInfoThread::announcesChangesOfTheConnection_data()
{
    // The signals after all the reports, as "wifi true", "server false".
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<QStringList>("emitted");
    // A repeated connected report announces wifi once, and reports that change nothing, whatever
    // their status, emit nothing.
    QTest::newRow("connected twice") << Reports{{true, 0}, {true, 0}} << QStringList{"wifi true"};
    QTest::newRow("disconnected while disconnected") << Reports{{false, 0}, {false, 7}} << QStringList{};
    // In every row a server signal appears only as false, and always directly after a wifi false;
    // a connected report with status 7 counts as lost here, and the clean report after it emits
    // nothing more.
    QTest::newRow("connected with a failure, then without")
        << Reports{{true, 7}, {true, 0}} << QStringList{"wifi false", "server false"};
    QTest::newRow("connected, then lost")
        << Reports{{true, 0}, {false, 0}} << QStringList{"wifi true", "wifi false", "server false"};
    // Regaining the connection after a loss announces wifi true again, with no server signal.
    QTest::newRow("lost and regained")
        << Reports{{true, 0}, {false, 7}, {true, 0}}
        << QStringList{"wifi true", "wifi false", "server false", "wifi true"};
}

void TestDiagnosticInfoThread::announcesChangesOfTheConnection()
{
    QFETCH(Reports, reports);
    // Not attached to any wifi thread, so reports arrive only through the direct calls below.
    DiagnosticInfoThread diagnostics(nullptr);
    QStringList emitted;
    connect(&diagnostics, &DiagnosticInfoThread::wifiConnectionStatus,
            [&](bool connected) { emitted.append(connected ? "wifi true" : "wifi false"); });
    connect(&diagnostics, &DiagnosticInfoThread::serverConnectionStatus,
            [&](bool connected) { emitted.append(connected ? "server true" : "server false"); });

    for (const auto &entry : reports)
        diagnostics.networkStatusEvent(report(entry.first), entry.second);
    QTEST(emitted, "emitted");
}

void TestDiagnosticInfoThread::followsTheWifiThread()
{
    FakeDeviceClocks clocks;
    // Neither thread is started; the simulation advances only through the RunPass calls below.
    WifiThread wifi(nullptr, std::make_unique<WifiSimulation>("x"), clocks.clocks());
    DiagnosticInfoThread diagnostics(&wifi, nullptr);
    QSignalSpy connections(&diagnostics, &DiagnosticInfoThread::wifiConnectionStatus);

    // After the connect and status requests and three wifi passes, the diagnostics have emitted
    // exactly one wifi signal, and it is true.
    wifi.exeConnectToAP("Dummy network 2\nOpen\n");
    wifi.exeGetNetworkStatus();
    for (int pass = 0; pass < 3; ++pass)
        wifi.RunPass();
    QCOMPARE(connections.count(), 1);
    QCOMPARE(connections.first().first().toBool(), true);
}

void TestDiagnosticInfoThread::threadBodyEndsAtOnce()
{
    DiagnosticInfoThread diagnostics(nullptr);
    // The run finishes well within the wait, and the thread stays uninitialised.
    diagnostics.start();
    QVERIFY(diagnostics.wait(5000));
    QVERIFY(!diagnostics.isInitialised());
}

TAVRINO_TEST_GUILESS_MAIN(TestDiagnosticInfoThread)
#include "tst_diagnosticinfothread.moc"
