/*
 * Checks the value types of the Wi-Fi layer. It covers the names and stream output of security
 * types, the three-line text form of connection parameters and how much of a record each malformed
 * text changes, and the text form of an access point. It also covers the ordering of connection
 * parameters and how the simulation stores an IP configuration. Each data-driven slot pairs its
 * _data rows with one check, so each row is one case.
 */
#include "hardware/wifisimulation.h"
#include "hardware/wifitypes.h"
#include "stdstringtesting.h"
#include "testmain.h"

#include <QtTest>

#include <sstream>

class TestWifiTypes : public QObject
{
    Q_OBJECT

private slots:
    void securityNames_data();
    void securityNames();
    void fromText_data();
    void fromText();
    void textFormReadsBack_data();
    void textFormReadsBack();
    void accessPointText();
    void parametersOrder();
    void connectionParameters_data();
    void connectionParameters();
};

void TestWifiTypes::securityNames_data()
{
    QTest::addColumn<int>("security");
    QTest::addColumn<QString>("name");
    // Values 1 to 5 have names. Anything outside, negative values included, prints the same
    // placeholder.
    QTest::newRow("0") << 0 << "Unkown";
    QTest::newRow("1") << 1 << "Open";
    QTest::newRow("2") << 2 << "WEP";
    QTest::newRow("3") << 3 << "WPAPSK";
    QTest::newRow("4") << 4 << "WPA2PSK";
    QTest::newRow("5") << 5 << "WPSPBC";
    QTest::newRow("6") << 6 << "Sec???";
    QTest::newRow("-1") << -1 << "Sec???";
}

void TestWifiTypes::securityNames()
{
    QFETCH(int, security);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(securityName(WifiSecurity(security))), name);
    std::ostringstream stream;
    // The stream operator prints the same text as securityName.
    stream << WifiSecurity(security);
    QCOMPARE(QString::fromStdString(stream.str()), name);
}

void TestWifiTypes::fromText_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<std::string>("ssid");
    QTest::addColumn<int>("security");
    QTest::addColumn<std::string>("key");

    // A record holding these before each read shows what a read leaves.
    const std::string before = "before";
    // The text is SSID, line feed, security, line feed, key. The security field is a decimal
    // number or an exact security name.
    QTest::newRow("number") << std::string("N\n4\nk") << true << std::string("N") << 4 << std::string("k");
    QTest::newRow("name") << std::string("N\nWEP\nk") << true << std::string("N") << 2 << std::string("k");
    // Lower case is no name: the read fails, yet SSID and key are stored and the security falls to
    // 0.
    QTest::newRow("name in lower case") << std::string("N\nwpa2psk\nk") << false << std::string("N") << 0
                                        << std::string("k");
    // Leading digits are taken and the rest of the field is ignored.
    QTest::newRow("digits then letters") << std::string("N\n12ab\nk") << true << std::string("N") << 12
                                         << std::string("k");
    // 9 lies beyond the named values but is accepted, and an empty key after the second line feed
    // is kept as empty.
    QTest::newRow("no range test") << std::string("N\n9\n") << true << std::string("N") << 9 << std::string();
    // A number outside int leaves the security at its earlier value 3, while SSID and key are
    // still replaced.
    QTest::newRow("number too large leaves the security")
        << std::string("N\n2147483648\nk") << false << std::string("N") << 3 << std::string("k");
    // An empty field fails like an unknown name, setting the security to 0.
    QTest::newRow("empty security field") << std::string("N\n\nk") << false << std::string("N") << 0
                                          << std::string("k");
    // Without the second line feed only the SSID is stored.
    QTest::newRow("no second line feed") << std::string("N\nOpen") << false << std::string("N") << 3 << before;
    // Without any line feed the record is untouched.
    QTest::newRow("no line feed") << std::string("N") << false << before << 3 << before;
    QTest::newRow("empty SSID and key") << std::string("\n1\n") << true << std::string() << 1 << std::string();
    QTest::newRow("key keeps its line feeds")
        << std::string("N\nOpen\na\nb") << true << std::string("N") << 1 << std::string("a\nb");
}

void TestWifiTypes::fromText()
{
    QFETCH(std::string, text);
    QFETCH(std::string, ssid);
    QFETCH(std::string, key);

    Wifi_ConnectParams params;
    params.SSID = "before";
    params.Sec = WifiSecurityType::WPAPSK;
    params.Key = "before";
    QTEST(params.fromText(text), "result");
    QCOMPARE(params.SSID, ssid);
    QTEST(int(params.Sec), "security");
    QCOMPARE(params.Key, key);

    // A fresh record stays fresh when there is no line feed at all.
    Wifi_ConnectParams fresh;
    if (text.find('\n') == std::string::npos) {
        QVERIFY(!fresh.fromText(text));
        QVERIFY(fresh.SSID.empty() && fresh.Sec == WifiSecurityType::Unknown && fresh.Key.empty());
    }
}

void TestWifiTypes::textFormReadsBack_data()
{
    QTest::addColumn<int>("security");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("readBack");
    // Security 0 to 5 reads back as written, the name of 0 included.
    for (int security = 0; security <= 5; ++security)
        QTest::addRow("%d", security) << security << true << security;
    // 7 has no name and does not read back, though a plain number such as 9 would parse. So the
    // text form does not write the security as its number, and reading it fails and leaves 0.
    QTest::newRow("outside the names") << 7 << false << 0;
}

void TestWifiTypes::textFormReadsBack()
{
    QFETCH(int, security);
    Wifi_ConnectParams params;
    // A space, quotes and a line feed in the key must survive the round trip. The key may hold
    // line feeds because it runs to the end of the text.
    params.SSID = "Home \"net\"";
    params.Sec = WifiSecurity(security);
    params.Key = "pass\nphrase";

    std::ostringstream stream;
    stream << params;
    // toText and the stream operator give the same text.
    QCOMPARE(stream.str(), params.toText());

    Wifi_ConnectParams read;
    QTEST(read.fromText(params.toText()), "result");
    QCOMPARE(read.SSID, params.SSID);
    QTEST(int(read.Sec), "readBack");
    QCOMPARE(read.Key, params.Key);
}

void TestWifiTypes::accessPointText()
{
    // A default access point has empty strings, zero numbers and the Unknown security.
    QCOMPARE(QString::fromStdString(toText(Wifi_AP())),
             QStringLiteral("Wifi_AP{BSSID: , SSID: , Channel: 0, Type: , RSSI: 0, Sec: Unkown}"));

    Wifi_AP ap;
    ap.BSSID = "00:aa:cc:ff:d8:8d";
    ap.SSID = "Net";
    ap.Channel = -1;
    ap.RSSI = -75;
    ap.Sec = WifiSecurityType::WPA2PSK;
    std::ostringstream stream;
    stream << ap;
    // The channel is printed as unsigned, so -1 shows as 4294967295, which is 2 to the 32nd minus
    // 1, while the RSSI keeps its sign.
    QCOMPARE(QString::fromStdString(stream.str()),
             QStringLiteral("Wifi_AP{BSSID: 00:aa:cc:ff:d8:8d, SSID: Net, Channel: 4294967295, Type: , RSSI: -75, "
                            "Sec: WPA2PSK}"));
    QCOMPARE(toText(ap), stream.str());
}

void TestWifiTypes::parametersOrder()
{
    const auto params = [](const char *ssid, int security) {
        Wifi_ConnectParams p;
        p.SSID = ssid;
        p.Sec = WifiSecurity(security);
        p.Key = "ignored";
        return p;
    };
    // The SSID compares first, and a prefix sorts before the longer name whatever the security.
    // Equal SSIDs fall back to the security.
    QVERIFY(params("Net", 4) < params("Network", 1));
    QVERIFY(params("Net", 1) < params("Net", 4));
    // The order is strict: equal records are not less than each other.
    QVERIFY(!(params("Net", 4) < params("Net", 4)));
    // Bytes compare unsigned: a name with a non-ASCII byte sorts after ASCII.
    QVERIFY(params("Z", 0) < params("\xc3\xa9", 0));
}

void TestWifiTypes::connectionParameters_data()
{
    QTest::addColumn<QStringList>("config");
    QTest::addColumn<int>("result");
    // Address and net mask are required, while the gateway may be empty.
    QTest::newRow("all three") << QStringList{"10.0.0.2", "255.0.0.0", "10.0.0.1"} << 0;
    QTest::newRow("no gateway") << QStringList{"10.0.0.2", "255.0.0.0", ""} << 0;
    QTest::newRow("no net mask") << QStringList{"10.0.0.2", "", "10.0.0.1"} << 2;
    QTest::newRow("no address") << QStringList{"", "255.0.0.0", "10.0.0.1"} << 2;
}

void TestWifiTypes::connectionParameters()
{
    QFETCH(QStringList, config);
    QFETCH(int, result);
    Wifi_IPConfig ip;
    ip.address = config[0].toStdString();
    ip.netmask = config[1].toStdString();
    ip.gateway = config[2].toStdString();

    // A fresh simulation starts on the default parameters.
    WifiSimulation wifi("x");
    QVERIFY(wifi.usesDefaultParameters());
    Wifi_IPConfig first;
    first.address = "192.168.0.2";
    first.netmask = "255.255.255.0";
    // Storing a configuration returns 0 and leaves the defaults.
    QCOMPARE(wifi.setConnectionParameters(first), 0);
    QVERIFY(!wifi.usesDefaultParameters());
    // Back to the defaults; the configuration stays.
    QCOMPARE(wifi.useDefaultParameters(), 0);
    QVERIFY(wifi.usesDefaultParameters());
    QCOMPARE(wifi.connectionParameters().address, first.address);

    // A refused configuration leaves the flag and the stored one.
    QCOMPARE(wifi.setConnectionParameters(ip), result);
    // The flag was set again just above, so a refusal with 2 leaves it set and an accepted row
    // clears it.
    QCOMPARE(wifi.usesDefaultParameters(), result != 0);
    const Wifi_IPConfig &stored = wifi.connectionParameters();
    const Wifi_IPConfig &expected = result == 0 ? ip : first;
    QCOMPARE(stored.address, expected.address);
    QCOMPARE(stored.netmask, expected.netmask);
    QCOMPARE(stored.gateway, expected.gateway);
}

TAVRINO_TEST_GUILESS_MAIN(TestWifiTypes)
#include "tst_wifitypes.moc"
