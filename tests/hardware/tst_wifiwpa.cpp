/*
 * Tests WifiWpa against a fake supplicant answering on the control socket inside a fake device
 * root. The slots check how scan results and status replies are parsed into access points and
 * network status, and which requests are sent. They also check how a missing socket is reported
 * and retried, that connecting is refused without a request, and that unsolicited events and late
 * replies are not taken as answers. SupplicantBench sets up the root and the fake supplicant,
 * while texts and ap turn access points into comparable strings.
 */
#include "fakedeviceroot.h"
#include "fakesupplicant.h"
#include "hardware/wifiwpa.h"
#include "logcapture.h"
#include "stdstringtesting.h"
#include "testmain.h"

#include <QtTest>

namespace {

// First line of every scan reply. The parser skips it, so a reply of only this line yields no
// entries.
const char kHeader[] = "bssid / frequency / signal level / flags / ssid\n";

// The supplicant's control socket of a fake device root, with the fake
// supplicant on it.
struct SupplicantBench
{
    // root is declared before supplicant, so it exists when the socket path is resolved and it
    // outlives the fake supplicant.
    SupplicantBench()
        : supplicant(root.file(QStringLiteral("/var/run/wpa_supplicant/wlan0")))
    {
    }

    FakeDeviceRoot root;
    FakeSupplicant supplicant;
};

// Text form of each entry, in list order, so lists can be compared as strings.
QStringList texts(const ApArray &list)
{
    QStringList result;
    for (const Wifi_AP &ap : list)
        result.append(QString::fromStdString(toText(ap)));
    return result;
}

// Expected text of one entry in the format toText writes, with Type always empty. %1 and %2 are
// filled together, then channel, RSSI and security.
QString ap(const char *bssid, const QString &ssid, int channel, int rssi, const char *security)
{
    return QStringLiteral("Wifi_AP{BSSID: %1, SSID: %2, Channel: %3, Type: , RSSI: %4, Sec: %5}")
        .arg(QLatin1String(bssid), ssid)
        .arg(channel)
        .arg(rssi)
        .arg(QLatin1String(security));
}

} // namespace

class TestWifiWpa : public QObject
{
    Q_OBJECT

private slots:
    void scanResults_data();
    void scanResults();
    void longScanReplyIsCut();
    void status_data();
    void status();
    void statusWithoutState();
    void withoutSupplicant();
    void connectingIsNotAvailable();
    void eventsAndLateRepliesAreNoReplies();
};

void TestWifiWpa::scanResults_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("aps");

    QTest::newRow("header alone") << QByteArray() << QStringList();
    // Blank lines are skipped. The frequency column is stored as the channel unchanged and the
    // signal level as the RSSI.
    QTest::newRow("blank lines between")
        << QByteArray("\n00:11:22:33:44:55\t2412\t-50\t[WPA2-PSK-CCMP][ESS]\tHome\n\n\n"
                      "66:77:88:99:aa:bb\t5180\t-81\t[ESS]\tCafe\n")
        << QStringList{ap("00:11:22:33:44:55", "Home", 2412, -50, "WPA2PSK"),
                       ap("66:77:88:99:aa:bb", "Cafe", 5180, -81, "Open")};
    // Only lines of exactly five tab-separated columns are taken.
    QTest::newRow("4 or 6 columns")
        << QByteArray("00:11:22:33:44:55\t2412\t-50\tHome\n00:11:22:33:44:55\t2412\t-50\t[ESS]\tHome\textra\n")
        << QStringList();
    // A column that is not wholly a number, empty included, becomes 0, while a leading plus sign
    // is accepted.
    QTest::newRow("numbers that are none")
        << QByteArray("a\t\tweak\t[ESS]\tN1\nb\t2412x\t- 5\t[ESS]\tN2\nc\t5180\t+7\t[ESS]\tN3\n")
        << QStringList{ap("a", "N1", 0, 0, "Open"), ap("b", "N2", 0, 0, "Open"), ap("c", "N3", 5180, 7, "Open")};
    // Security is chosen by how the flags begin: WPA2-PSK, WPA-PSK or WEP first, else Open. A WPA2
    // flag after ESS therefore still counts as Open.
    QTest::newRow("flags by their beginning")
        << QByteArray("a\t1\t-1\t[WPA2-PSK-CCMP][ESS]\tN1\nb\t1\t-1\t[WPA-PSK-TKIP][WPA2-PSK-CCMP]\tN2\n"
                      "c\t1\t-1\t[WEP][ESS]\tN3\nd\t1\t-1\t[ESS][WPA2-PSK]\tN4\ne\t1\t-1\t\tN5\n")
        << QStringList{ap("a", "N1", 1, -1, "WPA2PSK"), ap("b", "N2", 1, -1, "WPAPSK"), ap("c", "N3", 1, -1, "WEP"),
                       ap("d", "N4", 1, -1, "Open"), ap("e", "N5", 1, -1, "Open")};
    // Names are cut at the first escaped zero byte, and those left empty, hidden names included,
    // are dropped.
    QTest::newRow("hidden and empty names skipped")
        << QByteArray("a\t1\t-1\t[ESS]\t\\x00\\x00\\x00\nb\t1\t-1\t[ESS]\t\nc\t1\t-1\t[ESS]\tN\\x00\n")
        << QStringList{ap("c", "N", 1, -1, "Open")};
    // Escaped hexadecimal bytes are decoded in either case and form UTF-8 text, and backslash and
    // quote escapes are undone. An escape with one digit stays as written.
    QTest::newRow("escaped bytes")
        << QByteArray("a\t1\t-1\t[ESS]\tcaf\\xc3\\xA9\nb\t1\t-1\t[ESS]\tab\\x00cd\n"
                      "c\t1\t-1\t[ESS]\tback\\\\slash \\\"q\\\"\nd\t1\t-1\t[ESS]\tshort\\x4\n")
        << QStringList{ap("a", QStringLiteral("caf\u00e9"), 1, -1, "Open"), ap("b", "ab", 1, -1, "Open"),
                       ap("c", "back\\slash \"q\"", 1, -1, "Open"), ap("d", "short\\x4", 1, -1, "Open")};
    // An unescaped byte is read as Latin-1, so this row expects the same name as the escaped row
    // above.
    QTest::newRow("raw bytes are Latin-1") << QByteArray("a\t1\t-1\t[ESS]\tcaf\xe9\n")
                                           << QStringList{ap("a", QStringLiteral("caf\u00e9"), 1, -1, "Open")};
    // The limit counts decoded bytes. In the second line the first escape is the 32nd byte and the
    // second escape is dropped.
    QTest::newRow("names cut at 32 bytes")
        << QByteArray("a\t1\t-1\t[ESS]\t0123456789abcdef0123456789ABCDEFtail\n"
                      "b\t1\t-1\t[ESS]\t0123456789abcdef0123456789ABCDE\\x41\\x42\n")
        << QStringList{ap("a", "0123456789abcdef0123456789ABCDEF", 1, -1, "Open"),
                       ap("b", "0123456789abcdef0123456789ABCDEA", 1, -1, "Open")};
}

void TestWifiWpa::scanResults()
{
    QFETCH(QByteArray, lines);
    SupplicantBench bench;
    bench.supplicant.setReply("SCAN_RESULTS", kHeader + lines);
    WifiWpa wifi;
    QCOMPARE(wifi.initialise(), 0);

    // Appended to what the list held.
    ApArray list(1);
    QCOMPARE(wifi.listAPs(list), 0);
    // The entry already in the list stays first and untouched.
    QCOMPARE(texts(list).first(), QString::fromStdString(toText(Wifi_AP())));
    QTEST(QStringList(texts(list).mid(1)), "aps");
    // A list costs exactly one request.
    QCOMPARE(bench.supplicant.requests(), QList<QByteArray>{"SCAN_RESULTS"});
}

void TestWifiWpa::longScanReplyIsCut()
{
    // The reply is taken up to 2047 bytes, which ends inside the BSSID of a
    // line, so that line is skipped.
    const auto line = [](int i) {
        // A zero-padded four-digit number keeps every line the same size: 51 bytes each, against
        // 48 for the header.
        return QStringLiteral("00:11:22:33:44:55\t2412\t-50\t[ESS]\tNetwork %1 (5G)\n")
            .arg(i, 4, 10, QLatin1Char('0'))
            .toLatin1();
    };
    QByteArray reply = kHeader;
    const int headerSize = reply.size();
    const int lineSize = line(0).size();
    // This leaves 1999 bytes after the header, which hold 39 whole lines and 10 bytes of the next,
    // fewer than the 17 bytes of a BSSID.
    QVERIFY((2047 - headerSize) % lineSize < 17);
    // The reply grows well past the cut, so it must be truncated.
    for (int i = 0; reply.size() < 4000; ++i)
        reply += line(i);

    SupplicantBench bench;
    bench.supplicant.setReply("SCAN_RESULTS", reply);
    WifiWpa wifi;
    // listAPs is called without initialise and opens the socket itself.
    ApArray list;
    QCOMPARE(wifi.listAPs(list), 0);
    const int whole = (2047 - headerSize) / lineSize;
    QCOMPARE(int(list.size()), whole);
    // The last kept entry is the 39th line. Splitting on tabs and trimming gives its SSID without
    // the line feed.
    QCOMPARE(list.back().SSID, line(whole - 1).split('\t').last().trimmed().toStdString());
}

void TestWifiWpa::status_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("ssidReply"); // null: not asked for
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("bssid");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mac");

    // The SSID in the status reply is unescaped, and with it present no configured name is asked
    // for.
    const QByteArray completed = "bssid=00:11:22:33:44:55\nfreq=2412\nssid=Home \\\"1\\\"\nid=0\nmode=station\n"
                                 "wpa_state=COMPLETED\nip_address=192.168.1.20\naddress=aa:bb:cc:dd:ee:ff\n";
    QTest::newRow("completed") << completed << QByteArray() << true << "00:11:22:33:44:55" << "Home \"1\""
                               << "192.168.1.20" << "aa:bb:cc:dd:ee:ff";
    // Without an ssid line, the name comes from the configured network, quoted in the reply.
    // Absent address lines leave IP and MAC empty.
    QTest::newRow("completed, name only from the configuration")
        << QByteArray("bssid=00:11:22:33:44:55\nwpa_state=COMPLETED\n") << QByteArray("\"Home\"") << true
        << "00:11:22:33:44:55" << "Home" << "" << "";
    // Only the first line with a given key counts, and a blank line does not end the reply.
    QTest::newRow("first line with the key counts")
        << QByteArray("wpa_state=COMPLETED\nssid=First\nssid=Second\n\nbssid=b\n") << QByteArray() << true << "b"
        << "First" << "" << "";
    // The state must match in upper case. Otherwise the network counts as not connected, the
    // status SSID is ignored and the configured name is asked for.
    QTest::newRow("state spelled otherwise") << QByteArray("wpa_state=completed\nssid=Home\n")
                                             << QByteArray("FAIL") << false << "" << "" << "" << "";

    // Not associated: only the MAC address, and the configured name.
    const QByteArray scanning = "bssid=00:11:22:33:44:55\nssid=Home\nwpa_state=SCANNING\nip_address=192.168.1.20\n"
                                "address=aa:bb:cc:dd:ee:ff\n";
    // Each row shares the scanning reply: its BSSID and IP address are dropped, the MAC is kept,
    // and the SSID comes only from the configured name.
    const auto notConnected = [&](const char *name, const QByteArray &ssidReply, const QString &ssid) {
        QTest::newRow(name) << scanning << ssidReply << false << "" << ssid << "" << "aa:bb:cc:dd:ee:ff";
    };
    // A reply neither quoted nor made of hexadecimal digits gives no name.
    notConnected("configured name FAIL", "FAIL", "");
    notConnected("configured name FAIL, then more", "FAIL\nOK", "");
    // Quotes are stripped and a trailing line feed is dropped.
    notConnected("configured name quoted", "\"Home net\"\n", "Home net");
    // Inside quotes the bytes are read as UTF-8, unlike raw scan names.
    notConnected("configured name quoted, UTF-8", "\"caf\xc3\xa9\"", QStringLiteral("caf\u00e9"));
    // The configured name is cut at 32 bytes as well.
    notConnected("configured name quoted, cut", "\"0123456789abcdef0123456789ABCDEFtail\"",
                 "0123456789abcdef0123456789ABCDEF");
    // Unquoted, the reply is read as pairs of hexadecimal digits in either case. An odd count
    // gives no name, and a zero byte ends the name.
    notConnected("configured name in hexadecimal", "486f6D65", "Home");
    notConnected("configured name, odd count of digits", "486f6d6", "");
    notConnected("configured name, zero byte", "48006f", "H");
    // Empty quotes and an empty reply both give an empty name.
    notConnected("configured name, two quotes", "\"\"", "");
    notConnected("configured name, neither", "Home", "");
    notConnected("configured name, empty reply", "", "");
}

void TestWifiWpa::status()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, ssidReply);
    SupplicantBench bench;
    bench.supplicant.setReply("STATUS", reply);
    // The empty-reply row holds an empty but not null array, so its request is still set and
    // expected. Only a null array means the name was not asked for.
    if (!ssidReply.isNull())
        bench.supplicant.setReply("GET_NETWORK 0 ssid", ssidReply);
    WifiWpa wifi;

    Wifi_NetworkStatus status;
    QCOMPARE(wifi.getNetworkStatus(status), 0);
    QTEST(status.Connected, "connected");
    QTEST(QString::fromStdString(status.AccessPoint.BSSID), "bssid");
    QTEST(QString::fromStdString(status.AccessPoint.SSID), "ssid");
    QTEST(QString::fromStdString(status.IPConfig.address), "address");
    QTEST(QString::fromStdString(status.MACAddress), "mac");

    QList<QByteArray> requests{"STATUS"};
    if (!ssidReply.isNull())
        requests.append("GET_NETWORK 0 ssid");
    QCOMPARE(bench.supplicant.requests(), requests);
}

void TestWifiWpa::statusWithoutState()
{
    SupplicantBench bench;
    bench.supplicant.setReply("STATUS", "bssid=00:11:22:33:44:55\nssid=Home\naddress=aa:bb:cc:dd:ee:ff\n");
    WifiWpa wifi;

    Wifi_NetworkStatus status;
    // Fields are preset to show which ones a reply without wpa_state resets.
    status.Connected = true;
    status.AccessPoint.SSID = "Before";
    status.MACAddress = "before";
    // Without a state line the call fails with 7 and asks nothing more. It clears Connected and
    // the SSID, though the reply has an ssid line.
    QCOMPARE(wifi.getNetworkStatus(status), 7);
    QVERIFY(!status.Connected);
    QVERIFY(status.AccessPoint.SSID.empty());
    // The rest stays as the caller passed it.
    QCOMPARE(status.MACAddress, std::string("before"));
    QVERIFY(status.AccessPoint.BSSID.empty());
    QCOMPARE(bench.supplicant.requests(), QList<QByteArray>{"STATUS"});
}

void TestWifiWpa::withoutSupplicant()
{
    // A device root with nothing on the socket.
    FakeDeviceRoot root;
    LogCapture log;
    WifiWpa wifi;
    // A failed open still lets initialise return 0, and the failure is logged once as a warning.
    QCOMPARE(wifi.initialise(), 0);
    QCOMPARE(log.linesContaining(QStringLiteral("wpa_ctrl_open failed")).size(), 1);
    QVERIFY(log.linesContaining(QStringLiteral("wpa_ctrl_open failed")).first().contains(QStringLiteral("WARNING")));

    ApArray list(2);
    // Each operation fails with 7 and leaves its output as passed.
    QCOMPARE(wifi.listAPs(list), 7);
    QCOMPARE(list.size(), std::size_t(2));
    Wifi_NetworkStatus status;
    status.Connected = true;
    QCOMPARE(wifi.getNetworkStatus(status), 7);
    QVERIFY(status.Connected);
    // That makes four failures in all: initialise and these three operations each tried to open
    // the socket.
    QCOMPARE(wifi.disconnectFromAP(), 7);
    // Each attempt tries again and says so.
    QCOMPARE(log.count(QStringLiteral("wpa_ctrl_open failed")), 4);

    // Once the supplicant is there, the next operation reaches it.
    FakeSupplicant supplicant(root.file(QStringLiteral("/var/run/wpa_supplicant/wlan0")));
    // A disconnected state asks for the configured name, answered here with FAIL.
    supplicant.setReply("STATUS", "wpa_state=DISCONNECTED\n");
    supplicant.setReply("GET_NETWORK 0 ssid", "FAIL\n");
    QCOMPARE(wifi.getNetworkStatus(status), 0);
    QVERIFY(!status.Connected);
    QCOMPARE(wifi.disconnectFromAP(), 0);
    // Both operations succeeded without logging another open failure.
    QCOMPARE(log.count(QStringLiteral("wpa_ctrl_open failed")), 4);
}

void TestWifiWpa::connectingIsNotAvailable()
{
    SupplicantBench bench;
    WifiWpa wifi;
    wifi.initialise();
    Wifi_ConnectParams params;
    params.SSID = "Home";
    params.Sec = WifiSecurityType::WPA2PSK;
    params.Key = "secret";
    bool connected = false;
    // Both connect calls are refused with -1, leave connected false and send nothing, not even the
    // key.
    QCOMPARE(wifi.connectToAP(params, connected), -1);
    QCOMPARE(wifi.connectToAPWPSPBC(params, connected), -1);
    QVERIFY(!connected);
    // Disconnecting succeeds without sending a request.
    QCOMPARE(wifi.disconnectFromAP(), 0);
    QVERIFY(bench.supplicant.requests().isEmpty());
}

void TestWifiWpa::eventsAndLateRepliesAreNoReplies()
{
    SupplicantBench bench;
    bench.supplicant.setReply("STATUS", "wpa_state=COMPLETED\nssid=Home\n");
    bench.supplicant.setReply("SCAN_RESULTS", QByteArray(kHeader) + "a\t1\t-1\t[ESS]\tNet\n");
    // The fake sends this event before each reply. The status is still read, so event messages are
    // skipped.
    bench.supplicant.setEventBeforeReplies("<3>CTRL-EVENT-SCAN-RESULTS ");
    WifiWpa wifi(WifiWpa::WpaControlSocketPath(), 500);

    Wifi_NetworkStatus status;
    QCOMPARE(wifi.getNetworkStatus(status), 0);
    QCOMPARE(status.AccessPoint.SSID, std::string("Home"));

    // A status reply that comes too late is not taken for the scan results.
    LogCapture log;
    // The fake now withholds replies, so the status call fails with 7 and logs that no reply came.
    bench.supplicant.holdReplies();
    Wifi_NetworkStatus late;
    QCOMPARE(wifi.getNetworkStatus(late), 7);
    QCOMPARE(log.count(QStringLiteral("No reply from the Wi-Fi supplicant to STATUS")), 1);
    // The held STATUS reply is let go, and the list must still come out as the one scan entry.
    bench.supplicant.release();
    ApArray list;
    QCOMPARE(wifi.listAPs(list), 0);
    QCOMPARE(texts(list), QStringList{ap("a", "Net", 1, -1, "Open")});
}

TAVRINO_TEST_GUILESS_MAIN(TestWifiWpa)
#include "tst_wifiwpa.moc"
