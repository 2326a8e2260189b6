/*
 * Checks the simulated Wifi through its Wifi interface: scan results, connecting and
 * disconnecting, the pass phrase check, and push-button connect. Each test builds a
 * WifiSimulation, calls initialise, and compares return codes with the status read back through
 * getNetworkStatus. The pass phrase is given to the constructor or, with the default constructor,
 * taken from the device configuration. The last test checks that the phrase reaches neither the
 * log nor Qt's message handler.
 */
#include "deviceconfigfolder.h"
#include "hardware/wifisimulation.h"
#include "logcapture.h"
#include "stdstringtesting.h"
#include "testmain.h"

#include <QtTest>

namespace {

// The security value is passed as an int and converted to WifiSecurity.
Wifi_ConnectParams params(const char *ssid, int security, const char *key)
{
    Wifi_ConnectParams p;
    p.SSID = ssid;
    p.Sec = WifiSecurity(security);
    p.Key = key;
    return p;
}

// A nonzero result only warns, so the caller still checks whatever status came back.
Wifi_NetworkStatus statusOf(Wifi &wifi)
{
    Wifi_NetworkStatus status;
    const Wifi_ReturnStatus result = wifi.getNetworkStatus(status);
    if (result != 0)
        qWarning("getNetworkStatus gave %d", result);
    return status;
}

// Global because a Qt message handler is a plain function with no context; recordMessage fills it
// only while it is installed.
QStringList messages;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages.append(message);
}

} // namespace

class TestWifiSimulation : public QObject
{
    Q_OBJECT

private slots:
    void listsThreeNetworksEachTime();
    void connectAndDisconnect();
    void wrongPassPhraseChangesNothing();
    void anyNetworkWithoutWpa2TakesAnyKey();
    void pushButtonConnectLeavesTheStatus();
    void passPhraseIsASetting_data();
    void passPhraseIsASetting();
};

void TestWifiSimulation::listsThreeNetworksEachTime()
{
    WifiSimulation wifi("x");
    // 0 is the success code throughout.
    QCOMPARE(wifi.initialise(), 0);
    ApArray list;
    // The second call appends to the same list: three entries per call, six in total, in the same
    // order.
    QCOMPARE(wifi.listAPs(list), 0);
    QCOMPARE(wifi.listAPs(list), 0);
    QCOMPARE(list.size(), std::size_t(6));

    const struct
    {
        const char *bssid;
        const char *ssid;
        int channel;
        int rssi;
        int security;
    } expected[] = {
        {"00:aa:cc:ff:d8:8d", "Dummy network 1", 2437, -75, 4},
        {"ff:ba:cd:f4:20:00", "Dummy network 2", 2436, -70, 1},
        {"ff:de:cd:f4:20:00", "Dummy network 3", 2436, -75, 1},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        // i % 3 maps both rounds of the listing onto the three expected rows.
        const auto &row = expected[i % 3];
        QCOMPARE(list[i].BSSID, std::string(row.bssid));
        QCOMPARE(list[i].SSID, std::string(row.ssid));
        QCOMPARE(list[i].Channel, row.channel);
        QCOMPARE(list[i].RSSI, row.rssi);
        QCOMPARE(int(list[i].Sec), row.security);
        QVERIFY(list[i].Type.empty());
    }
}

void TestWifiSimulation::connectAndDisconnect()
{
    // The pass phrase is "x", and the connects below use it as the key.
    WifiSimulation wifi("x");
    wifi.initialise();
    QVERIFY(!statusOf(wifi).Connected);

    bool connected = false;
    QCOMPARE(wifi.connectToAP(params("Dummy network 1", 4, "x"), connected), 0);
    QVERIFY(connected);
    Wifi_NetworkStatus status = statusOf(wifi);
    QVERIFY(status.Connected);
    QCOMPARE(status.AccessPoint.SSID, std::string("Dummy network 1"));
    // Only the SSID of the access point is filled; the BSSID stays empty even when connected.
    QVERIFY(status.AccessPoint.BSSID.empty());

    // Disconnecting clears the SSID, the address and the MAC.
    QCOMPARE(wifi.disconnectFromAP(), 0);
    status = statusOf(wifi);
    QVERIFY(!status.Connected);
    QVERIFY(status.AccessPoint.SSID.empty());
    QVERIFY(status.IPConfig.address.empty());
    QVERIFY(status.MACAddress.empty());
}

void TestWifiSimulation::wrongPassPhraseChangesNothing()
{
    WifiSimulation wifi("x");
    wifi.initialise();
    bool connected = false;
    // Connect to another network first, so each refused connect can be shown to leave that
    // connection in place.
    QCOMPARE(wifi.connectToAP(params("Dummy network 2", 1, ""), connected), 0);

    // Compared exactly: neither another character nor more of them.
    for (const char *key : {"y", "X", "xx", ""}) {
        bool refused = false;
        // A wrong key returns 7, leaves the flag false and keeps the earlier connection.
        QCOMPARE(wifi.connectToAP(params("Dummy network 1", 4, key), refused), 7);
        QVERIFY(!refused);
        const Wifi_NetworkStatus status = statusOf(wifi);
        QVERIFY(status.Connected);
        QCOMPARE(status.AccessPoint.SSID, std::string("Dummy network 2"));
    }
}

void TestWifiSimulation::anyNetworkWithoutWpa2TakesAnyKey()
{
    WifiSimulation wifi("x");
    wifi.initialise();
    bool connected = false;
    // The network is not in the listing, and it still connects with the key "anything".
    QCOMPARE(wifi.connectToAP(params("Elsewhere", 1, "anything"), connected), 0);
    QVERIFY(connected);
    const Wifi_NetworkStatus status = statusOf(wifi);
    QVERIFY(status.Connected);
    QCOMPARE(status.AccessPoint.SSID, std::string("Elsewhere"));
    QCOMPARE(status.IPConfig.address, std::string("192.168.1.123"));
    QCOMPARE(status.MACAddress, std::string("FF:FF:FF:FF:FF:FF"));
}

void TestWifiSimulation::pushButtonConnectLeavesTheStatus()
{
    WifiSimulation wifi("x");
    wifi.initialise();
    bool connected = false;
    // Push-button connect reports success and sets the flag, but the status stays unconnected.
    QCOMPARE(wifi.connectToAPWPSPBC(params("Dummy network 1", 5, ""), connected), 0);
    QVERIFY(connected);
    const Wifi_NetworkStatus status = statusOf(wifi);
    QVERIFY(!status.Connected);
    QVERIFY(status.AccessPoint.SSID.empty());
    QVERIFY(status.MACAddress.empty());
}

void TestWifiSimulation::passPhraseIsASetting_data()
{
    QTest::addColumn<QByteArray>("deviceConfig"); // null: no file
    QTest::addColumn<std::string>("passPhrase");
    QTest::newRow("no device configuration") << QByteArray() << std::string("x");
    // An entry of another name falls back to the same phrase as having no file.
    QTest::newRow("no entry") << QByteArray(R"({"Other": "q"})") << std::string("x");
    QTest::newRow("configured") << QByteArray(R"({"WifiSimulationPassPhrase": "Zq7#pass"})")
                                << std::string("Zq7#pass");
}

void TestWifiSimulation::passPhraseIsASetting()
{
    QFETCH(QByteArray, deviceConfig);
    QFETCH(std::string, passPhrase);
    // Builds a device configuration from the bytes; a null array means no file.
    DeviceConfigFolder folder(deviceConfig);
    QVERIFY(folder.isValid());

    LogCapture log;
    messages.clear();
    // Catches Qt messages as well as the log capture, and is restored before the checks so a
    // failing comparison does not leave it installed.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QCOMPARE(WifiSimulation::configuredPassPhrase(), passPhrase);
    // The default constructor takes the configured phrase, so a wrong key is refused and the
    // configured one accepted.
    WifiSimulation wifi;
    wifi.initialise();
    bool connected = false;
    const Wifi_ReturnStatus refused = wifi.connectToAP(params("Dummy network 1", 4, "wrong"), connected);
    const Wifi_ReturnStatus accepted = wifi.connectToAP(params("Dummy network 1", 4, passPhrase.c_str()), connected);
    qInstallMessageHandler(previous);

    QCOMPARE(refused, 7);
    QCOMPARE(accepted, 0);
    QVERIFY(connected);
    // Written nowhere: neither in the log nor in Qt's messages.
    const QString phrase = QString::fromStdString(passPhrase);
    // A one-character phrase such as "x" would match unrelated text, so only longer phrases are
    // searched for.
    if (phrase.size() > 1) {
        QVERIFY(!log.contains(phrase));
        for (const QString &message : qAsConst(messages))
            QVERIFY(!message.contains(phrase));
    }
}

TAVRINO_TEST_GUILESS_MAIN(TestWifiSimulation)
#include "tst_wifisimulation.moc"
