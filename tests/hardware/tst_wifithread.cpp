/*
 * Drives WifiThread through its public commands and checks the signals it sends back. Most tests
 * use WifiBench. It never starts the thread but calls RunPass on the test's thread, so every
 * signal arrives at once and is stamped with the number of the pass it came in. The tests then
 * compare which signals fell in which passes. Controllers come from the simulation, from a WifiWpa
 * with no supplicant on its socket, or from UnusableWifi, whose initialise fails. Two tests start
 * the thread for real under a WatchDogMonitor to check registration, queued delivery and stopping.
 */
#include "countingfailurefunctor.h"
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "hardware/watchdogmonitor.h"
#include "hardware/wifisimulation.h"
#include "hardware/wifithread.h"
#include "hardware/wifiwpa.h"
#include "logcapture.h"
#include "stdstringtesting.h"
#include "testmain.h"

#include <QtTest>

#include <tuple>

namespace {

// A controller that cannot be used.
class UnusableWifi : public WifiSimulation
{
public:
    UnusableWifi()
        : WifiSimulation("x")
    {
    }
    // Returning -1 makes WifiThread's constructor log an error and leave isInitialised false, as
    // unusableControllerNeverRuns checks.
    int initialise() override { return -1; }
};

// A Wi-Fi thread run pass by pass on the test's thread, with every result it
// reports in the order it came, and the pass it came in.
class WifiBench
{
public:
    // The raw pointer is taken before the controller is moved into the thread. This works because
    // wifi is declared above thread, and clocks above both, so the members initialise in that
    // order. Reordering the fields would leave wifi null or hand the thread clocks that are not
    // yet constructed.
    explicit WifiBench(std::unique_ptr<Wifi> controller = std::make_unique<WifiSimulation>("x"))
        : wifi(controller.get())
        , thread(nullptr, std::move(controller), clocks.clocks())
    {
        // Every recorded signal is connected before any pass runs, so no report is lost. The three
        // lambdas below keep only the latest payload of the signals the tests inspect.
        record(&WifiThread::returnAPs, "returnAPs");
        record(&WifiThread::ReturnWifiStatus, "ReturnWifiStatus");
        record(&WifiThread::returnDisconnectStatus, "returnDisconnectStatus");
        record(&WifiThread::returnGetNetworkStatus, "returnGetNetworkStatus");
        record(&WifiThread::returnEnterPowerSave, "returnEnterPowerSave");
        record(&WifiThread::returnExitPowerSave, "returnExitPowerSave");
        QObject::connect(&thread, &WifiThread::returnAPs,
                         [this](const ApArray &list, Wifi_ReturnStatus) { lastList = list; });
        QObject::connect(&thread, &WifiThread::ReturnWifiStatus,
                         [this](bool connected, Wifi_ReturnStatus) { lastConnected = connected; });
        QObject::connect(&thread, &WifiThread::returnGetNetworkStatus,
                         [this](const Wifi_NetworkStatus &status, Wifi_ReturnStatus) { lastStatus = status; });
    }

    // The counter is advanced before RunPass, so the first pass is numbered 1 and any signal
    // emitted during it is recorded with that number.
    void passes(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++pass;
            thread.RunPass();
        }
    }

    // One emitted signal: the pass it fell in, its name as given to record, and its last argument
    // converted to int.
    struct Report
    {
        int pass;
        QString signal;
        int status;
    };

    // Names of the signals emitted in passes fromPass through toPass, both ends included, in
    // emission order.
    QStringList signalsIn(int fromPass, int toPass) const
    {
        QStringList names;
        for (const Report &report : reports) {
            if (report.pass >= fromPass && report.pass <= toPass)
                names.append(report.signal);
        }
        return names;
    }
    // Pass numbers of every emission of one signal, in order. A signal that never came gives an
    // empty list.
    QList<int> passesOf(const QString &signal) const
    {
        QList<int> found;
        for (const Report &report : reports) {
            if (report.signal == signal)
                found.append(report.pass);
        }
        return found;
    }

    FakeDeviceClocks clocks;
    Wifi *wifi;
    WifiThread thread;
    int pass = 0;
    QList<Report> reports;
    ApArray lastList;
    bool lastConnected = false;
    Wifi_NetworkStatus lastStatus;

private:
    // Every signal passed here carries its return status as its last argument, so the lambda picks
    // argument sizeof...(Args) - 1 out of a tuple of references. For returnAPs(list, status) that
    // is index 1. The captured name must outlive the connection, which the string literals used
    // here do.
    template <typename... Args>
    void record(void (WifiThread::*signal)(Args...), const char *name)
    {
        QObject::connect(&thread, signal, [this, name](Args... args) {
            const int status = std::get<sizeof...(Args) - 1>(std::forward_as_tuple(args...));
            reports.append(Report{pass, QString::fromLatin1(name), status});
        });
    }
};

// A WifiWpa with no fake supplicant on its socket. Under a FakeDeviceRoot its operations fail with
// status 7, as the tests below expect.
std::unique_ptr<Wifi> supplicantWithoutPeer()
{
    return std::make_unique<WifiWpa>();
}

} // namespace

class TestWifiThread : public QObject
{
    Q_OBJECT

private slots:
    void commandsRunOnePerPassInOrder();
    void statusEvery1001IdlePasses_data();
    void statusEvery1001IdlePasses();
    void connectParameters_data();
    void connectParameters();
    void controllerFailuresAreReported();
    void unusableControllerNeverRuns();
    void runsOnItsOwnWatchedThread();
    void findsAccessPoints();
};

void TestWifiThread::commandsRunOnePerPassInOrder()
{
    WifiBench bench;
    bench.thread.exeListAPs();
    bench.thread.exeConnectToAP("Dummy network 2\nOpen\n");
    bench.thread.exeGetNetworkStatus();
    // With three commands queued before pass 1, that pass reports nothing, and each later pass
    // runs one command in queue order.
    bench.passes(1);
    QVERIFY(bench.reports.isEmpty());

    bench.passes(3);
    QCOMPARE(bench.signalsIn(2, 2), QStringList{"returnAPs"});
    QCOMPARE(bench.signalsIn(3, 3), QStringList{"ReturnWifiStatus"});
    QCOMPARE(bench.signalsIn(4, 4), QStringList{"returnGetNetworkStatus"});
    // The simulation lists three access points and connects to the open network named in the text,
    // and the later status names that network.
    QCOMPARE(bench.lastList.size(), std::size_t(3));
    QVERIFY(bench.lastConnected);
    QVERIFY(bench.lastStatus.Connected);
    QCOMPARE(bench.lastStatus.AccessPoint.SSID, std::string("Dummy network 2"));

    bench.thread.exeConnectToAPWPSPBC("Dummy network 1\nWPSPBC\n");
    bench.thread.exeDisconnectFromAP();
    bench.thread.exeEnterPowerSave();
    bench.thread.exeExitPowerSave();
    bench.thread.exeGetNetworkStatus();
    // As in the first batch, the first pass after queuing reports nothing. The five commands
    // therefore land in passes 6 to 10, putting the fourth one at 9. The remaining passes report
    // nothing, far from the 1001-pass status.
    bench.passes(10);
    QCOMPARE(bench.signalsIn(5, 14), (QStringList{"ReturnWifiStatus", "returnDisconnectStatus", "returnEnterPowerSave",
                                                  "returnExitPowerSave", "returnGetNetworkStatus"}));
    QCOMPARE(bench.passesOf("returnExitPowerSave"), QList<int>{9});
    QVERIFY(!bench.lastStatus.Connected);
    // Every command on the simulation succeeds with status 0.
    for (const WifiBench::Report &report : bench.reports)
        QCOMPARE(report.status, 0);

    // Not queued: at once, on the caller's thread.
    QVERIFY(!bench.wifi->allowsWPSConnect());
    bench.thread.setAllowWPSConnect(true);
    QVERIFY(bench.wifi->allowsWPSConnect());
}

void TestWifiThread::statusEvery1001IdlePasses_data()
{
    QTest::addColumn<int>("queueBeforePass"); // 0: nothing queued
    QTest::addColumn<QList<int>>("statusPasses");
    QTest::addColumn<QList<int>>("listPasses");
    // Idle, a status comes every 1001 passes, so at 1001, 2002 and 3003.
    QTest::newRow("idle") << 0 << QList<int>{1001, 2002, 3003} << QList<int>{};
    // Queued before pass 1500, the list comes at 1501 and the next status 1001 passes later, at
    // 2502 instead of 2002.
    QTest::newRow("a command restarts the count") << 1500 << QList<int>{1001, 2502} << QList<int>{1501};
    // Queued just before the pass that reports the status: the status still comes at 1001 and the
    // list at 1002. The count restarts from there, giving 2003.
    QTest::newRow("queued while the status was chosen") << 1001 << QList<int>{1001, 2003} << QList<int>{1002};
}

void TestWifiThread::statusEvery1001IdlePasses()
{
    QFETCH(int, queueBeforePass);
    WifiBench bench;
    if (queueBeforePass) {
        // Runs queueBeforePass - 1 passes so that the command is queued just before pass
        // queueBeforePass.
        bench.passes(queueBeforePass - 1);
        bench.thread.exeListAPs();
    }
    // Tops up to 3003 passes in all, whichever row ran.
    bench.passes(3003 - bench.pass);
    QTEST(bench.passesOf("returnGetNetworkStatus"), "statusPasses");
    QTEST(bench.passesOf("returnAPs"), "listPasses");
}

void TestWifiThread::connectParameters_data()
{
    QTest::addColumn<bool>("supplicant");
    QTest::addColumn<bool>("pushButton");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    // Text without a line feed does not parse, but the simulation still connects. The error is
    // logged and ignored, and the status is 0.
    QTest::newRow("no line feed") << false << false << std::string("Lonely") << true << 0
                                  << "Strange Parameters: params=Lonely (Error ignored)";
    // The key of a text with one line feed stays out of the log as well.
    QTest::newRow("one line feed") << false << false << std::string("Home\nsecret-1") << true << 0
                                   << "Strange Parameters: params=Home (Error ignored)";
    // A WPA2PSK connection to this simulated network with this key fails with status 7, and the
    // log shows the SSID only.
    QTest::newRow("wrong pass phrase") << false << false << std::string("Dummy network 1\nWPA2PSK\nsecret-2") << false
                                       << 7 << "ERROR: connectToAP - params: Dummy network 1 - returnCode: 7";
    // On the supplicant controller, the lower-case wps is no security name, and the push-button
    // connect on WifiWpa returns -1. The logged error shows only the SSID.
    QTest::newRow("unknown security, then refused")
        << true << true << std::string("Net\nwps\nsecret-3") << false << -1
        << "ERROR: ConnectToAPWPSPBC - params: Net - returnCode: -1";
}

void TestWifiThread::connectParameters()
{
    QFETCH(bool, supplicant);
    QFETCH(bool, pushButton);
    QFETCH(std::string, text);
    QFETCH(QString, error);
    // Declared before the bench so that it outlives the controller built inside it.
    FakeDeviceRoot root;
    WifiBench bench(supplicant ? supplicantWithoutPeer() : std::make_unique<WifiSimulation>("x"));

    LogCapture log;
    if (pushButton)
        bench.thread.exeConnectToAPWPSPBC(text);
    else
        bench.thread.exeConnectToAP(text);
    // One quiet pass, then the connect reports at pass 2.
    bench.passes(2);

    QCOMPARE(bench.signalsIn(2, 2), QStringList{"ReturnWifiStatus"});
    QTEST(bench.lastConnected, "connected");
    // The connect is the only report, so the first one carries its status.
    QTEST(bench.reports.first().status, "status");
    const QStringList lines = log.linesContaining(error);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    // No key from any row reaches the log, whichever path the text took.
    QVERIFY(!log.contains(QStringLiteral("secret")));
}

void TestWifiThread::controllerFailuresAreReported()
{
    FakeDeviceRoot root;
    WifiBench bench(supplicantWithoutPeer());
    LogCapture log;
    bench.thread.exeListAPs();
    bench.thread.exeGetNetworkStatus();
    bench.thread.exeDisconnectFromAP();
    // Three commands need four passes: one quiet pass, then one each.
    bench.passes(4);

    QCOMPARE(bench.signalsIn(1, 4), (QStringList{"returnAPs", "returnGetNetworkStatus", "returnDisconnectStatus"}));
    // With no supplicant every operation fails with status 7, and the failed list leaves the
    // received list empty.
    for (const WifiBench::Report &report : bench.reports)
        QCOMPARE(report.status, 7);
    QVERIFY(bench.lastList.empty());

    // The list failure goes to standard output as a line of its own, and to
    // the log.
    QCOMPARE(log.lines().count(QStringLiteral("ERROR: listAPs")), 1);
    const QStringList logged = log.linesContaining(QStringLiteral("[ERROR: listAPs]"));
    QCOMPARE(logged.size(), 1);
    QVERIFY(logged.first().contains(QStringLiteral("WARNING")));
    QCOMPARE(log.linesContaining(QStringLiteral("[ERROR: getNetworkStatus]")).size(), 1);
    QCOMPARE(log.linesContaining(QStringLiteral("[ERROR: disconnectFromAP]")).size(), 1);
}

void TestWifiThread::unusableControllerNeverRuns()
{
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor);
    LogCapture log;
    // The controller's initialise returns -1 inside this constructor, which logs the failure at
    // ERROR level.
    WifiThread thread(&monitor, std::make_unique<UnusableWifi>());
    const QStringList lines = log.linesContaining(QStringLiteral("Failed to initialise the Wifi controller"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    QVERIFY(!thread.isInitialised());

    QSignalSpy lists(&thread, &WifiThread::returnAPs);
    thread.exeListAPs();
    // Even with a command queued and no stop request, the started thread ends by itself, and the
    // monitor holds no thread afterwards.
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
    // Delivers any signal queued to this thread before counting. None came.
    QCoreApplication::processEvents();
    QCOMPARE(lists.count(), 0);
}

void TestWifiThread::runsOnItsOwnWatchedThread()
{
    CountingFailureFunctor functor;
    WatchDogMonitor monitor(&functor);
    FakeDeviceClocks clocks;
    LogCapture log;
    // Built without a controller, the thread logs that real hardware is not enabled and still
    // initialises.
    WifiThread thread(&monitor, clocks.clocks());
    QCOMPARE(log.linesContaining(QStringLiteral("Real Hardware for the Wifi is not enabled")).size(), 1);
    QVERIFY(thread.isInitialised());

    // Received on this thread, through queued connections.
    QObject receiver;
    QList<bool> connected;
    QList<Wifi_NetworkStatus> statuses;
    connect(&thread, &WifiThread::ReturnWifiStatus, &receiver,
            [&](bool isConnected, Wifi_ReturnStatus) { connected.append(isConnected); }, Qt::QueuedConnection);
    connect(&thread, &WifiThread::returnGetNetworkStatus, &receiver,
            [&](const Wifi_NetworkStatus &status, Wifi_ReturnStatus) { statuses.append(status); },
            Qt::QueuedConnection);

    thread.start();
    // Commands may be queued from this thread after start.
    thread.exeConnectToAP("Dummy network 3\nOpen\n");
    thread.exeGetNetworkStatus();
    // QTRY_COMPARE spins the event loop until the queued status arrives. By then the connect
    // result, queued earlier, must already be in.
    QTRY_COMPARE(statuses.size(), 1);
    QCOMPARE(connected, QList<bool>{true});
    QCOMPARE(statuses.first().AccessPoint.SSID, std::string("Dummy network 3"));
    // While running, the thread is registered with the watchdog monitor, and the fake clocks have
    // recorded at least one sleep of 10.
    QCOMPARE(monitor.threadCount(), 1);
    QVERIFY(clocks.sleeps().contains(10u));

    // Stopping unregisters the thread from the monitor.
    thread.RequestToStopThread();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
}

void TestWifiThread::findsAccessPoints()
{
    // findAndroidAP matches the SSID exactly, case included, and of two matches keeps the last.
    // findAP matches any name the same way and returns a default entry, with an empty SSID, when
    // none matches.
    ApArray list(3);
    list[0].SSID = "AndroidAP";
    list[0].BSSID = "first";
    list[1].SSID = "AndroidAP";
    list[1].BSSID = "last";
    list[2].SSID = "androidap";
    QCOMPARE(WifiThread::findAndroidAP(list).BSSID, std::string("last"));
    QCOMPARE(WifiThread::findAP(list, "androidap").BSSID, std::string());
    QCOMPARE(WifiThread::findAP(list, "androidap").SSID, std::string("androidap"));
    QCOMPARE(WifiThread::findAP(list, "Other").SSID, std::string());
}

TAVRINO_TEST_GUILESS_MAIN(TestWifiThread)
#include "tst_wifithread.moc"
