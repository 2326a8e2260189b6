/*
 * Tests the text formats of the settings files. A settings row holds an address, a hex object
 * index, a sub-index and space-separated hex value bytes; a marker row sits between nodes. An
 * identity line holds an address, a device type, a rotary button setting and a display name. Small
 * helpers feed text through a QBuffer to parseSettingsCSV or readNodeIdentities and flatten the
 * result into one string, so each table row compares the whole outcome at once. parseRows also
 * captures the log: rows dropped silently must log nothing, and each rejected or repaired value
 * must log exactly one ERROR line.
 */
#include "logcapture.h"
#include "system/settingsfileformat.h"
#include "testmain.h"

#include <QBuffer>
#include <QtTest>

namespace {

// "address/0xindex/sub-index=hex;" for every stored value, in order.
QString describeSettings(const ParsedSettings &settings)
{
    // Walks node, object and sub-index in the container's own order. The expected strings rely on
    // ascending addresses, for example 1, 128, 255 in rowsRoundTrip. Values print as unseparated
    // lower-case hex.
    QString text;
    for (const auto &node : settings) {
        for (const auto &object : node.second) {
            for (const auto &entry : object.second) {
                const QByteArray value(reinterpret_cast<const char *>(entry.second.data()), int(entry.second.size()));
                text += QStringLiteral("%1/0x%2/%3=%4;")
                            .arg(node.first)
                            .arg(object.first, 0, 16)
                            .arg(entry.first)
                            .arg(QString::fromLatin1(value.toHex()));
            }
        }
    }
    return text;
}

ParsedSettings parse(QByteArray text)
{
    // The buffer reads the function's own copy of text, which outlives the buffer because both die
    // at the same return.
    QBuffer input(&text);
    input.open(QIODevice::ReadOnly);
    ParsedSettings settings;
    parseSettingsCSV(input, settings);
    return settings;
}

std::vector<NodeIdentity> readIdentities(QByteArray text)
{
    QBuffer input(&text);
    input.open(QIODevice::ReadOnly);
    std::vector<NodeIdentity> identities;
    readNodeIdentities(input, identities);
    return identities;
}

QString describeSettings(const std::vector<NodeIdentity> &identities)
{
    // Same flattening for identities, with '|' between fields so the commas a name may hold stay
    // readable.
    QString text;
    for (const NodeIdentity &identity : identities)
        text += QStringLiteral("%1|%2|%3|%4;")
                    .arg(identity.address)
                    .arg(identity.deviceType)
                    .arg(identity.rotaryButtonSetting)
                    .arg(QString::fromStdString(identity.displayName));
    return text;
}

} // namespace

// The rows of the settings files and the identity lines, written and read.
class TestSettingsFileFormat : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void parseRows_data();
    void parseRows();
    void rowsRoundTrip();
    void identityLines();
    void readIdentities_data();
    void readIdentities();
};

void TestSettingsFileFormat::rows_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("node 1 of line 0") << 1 << 0x3404 << 2 << QByteArray::fromHex("05a0") << QByteArray("1,0x3404,2,05 a0, ,\n");
    QTest::newRow("node 1 of line 1") << 129 << 0x3404 << 2 << QByteArray::fromHex("05a0") << QByteArray("129,0x3404,2,05 a0, ,\n");
    QTest::newRow("node 3 of line 1") << 131 << 0x502B << 1 << QByteArray::fromHex("01") << QByteArray("131,0x502b,1,01, ,\n");
    // The index is written in lower-case hex without leading zeros, so 0x0801 becomes 0x801, while
    // the marker row keeps 0x0000.
    QTest::newRow("index without leading zeros") << 2 << 0x0801 << 255 << QByteArray::fromHex("00ff") << QByteArray("2,0x801,255,00 ff, ,\n");
}

void TestSettingsFileFormat::rows()
{
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(int, subIndex);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, row);
    QCOMPARE(settingsRow(uint8_t(address), uint16_t(index), uint8_t(subIndex),
                         std::vector<uint8_t>(value.cbegin(), value.cend())),
             row);
    // The marker row is a constant and does not depend on the row data.
    QCOMPARE(settingsMarkerRow(), QByteArray("0,0x0000,0,1, ,\n"));
}

void TestSettingsFileFormat::parseRows_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("logged");

    // Longer than any line buffer: 2000 bytes of value.
    QByteArray longValue = "01";
    // 1 + 1999 more give 2000 value bytes, close to 6000 characters on one line.
    for (int i = 1; i < 2000; ++i)
        longValue += " 01";
    QTest::newRow("row") << QByteArray("1,0x3404,2,05 a0, ,\n") << "1/0x3404/2=05a0;" << "";
    QTest::newRow("marker row") << QByteArray("0,0x0000,0,1, ,\n") << "" << "";
    // A row at address 0 is skipped like the marker row, whatever its index.
    QTest::newRow("address 0") << QByteArray("0,0x3404,2,05, ,\n") << "" << "";
    QTest::newRow("index 0x0") << QByteArray("1,0x0,2,05, ,\n") << "" << "";
    // Numbers are read with their prefixes: the leading 0 makes 010 octal 8, and 0X is accepted
    // like 0x.
    QTest::newRow("octal sub-index") << QByteArray("1,0x3404,010,05, ,\n") << "1/0x3404/8=05;" << "";
    QTest::newRow("upper-case prefix") << QByteArray("1,0X3404,2,05, ,\n") << "1/0x3404/2=05;" << "";
    QTest::newRow("later row wins") << QByteArray("3,0x3404,2,01, ,\n3,0x3404,2,02, ,\n") << "3/0x3404/2=02;" << "";
    QTest::newRow("fewer than four fields") << QByteArray("1,0x3404,2\n") << "" << "";
    // A one-digit byte is still stored, padded to 05, yet one ERROR line reports the raw value.
    QTest::newRow("digit short") << QByteArray("3,0x3404,2,5 a0, ,\n") << "3/0x3404/2=05a0;"
                                 << "Commissioning setting is not saved correctly: 5 a0";
    QTest::newRow("not hexadecimal") << QByteArray("3,0x3404,2,zz, ,\n") << "" << "Cannot convert zz as hex";
    // One bad byte rejects the whole value, so nothing is stored for that sub-index.
    QTest::newRow("partly hexadecimal") << QByteArray("3,0x3404,2,05 zz, ,\n") << "" << "Cannot convert zz as hex";
    QTest::newRow("empty value") << QByteArray("3,0x3404,2,, ,\n") << "" << "Cannot convert  as hex";
    QTest::newRow("bad row keeps the earlier one") << QByteArray("3,0x3404,2,01, ,\n3,0x3404,2,zz, ,\n")
                                                   << "3/0x3404/2=01;" << "Cannot convert zz as hex";
    // Out-of-range and negative fields drop the row without any log line, unlike bad values.
    QTest::newRow("address beyond a byte") << QByteArray("300,0x3404,2,05, ,\n") << "" << "";
    QTest::newRow("index beyond 16 bits") << QByteArray("1,0x13404,2,05, ,\n") << "" << "";
    QTest::newRow("sub-index beyond a byte") << QByteArray("1,0x3404,256,05, ,\n") << "" << "";
    QTest::newRow("negative sub-index") << QByteArray("1,0x3404,-1,05, ,\n") << "" << "";
    QTest::newRow("last line without line feed") << QByteArray("1,0x3404,2,05, ,") << "1/0x3404/2=05;" << "";
    QTest::newRow("several nodes") << QByteArray("0,0x0000,0,1, ,\n129,0x3404,2,05, ,\n0,0x0000,0,1, ,\n1,0x1f85,0,03, ,\n")
                                   << "1/0x1f85/0=03;129/0x3404/2=05;" << "";
    QTest::newRow("long row read whole") << ("1,0x3404,2," + longValue + ", ,\n1,0x3405,0,07, ,\n")
                                         << QString("1/0x3404/2=%1;1/0x3405/0=07;").arg(QString(4000, '0').replace(QLatin1String("00"), QLatin1String("01")))
                                         << "";
}

void TestSettingsFileFormat::parseRows()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, stored);
    QFETCH(QString, logged);
    LogCapture log;
    QCOMPARE(describeSettings(parse(text)), stored);
    // An expected message must appear exactly once, at ERROR level and naming getByteVector; with
    // none expected, the log must stay empty.
    if (!logged.isEmpty()) {
        const QStringList lines = log.linesContaining(logged);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QLatin1String("ERROR")));
        QVERIFY(lines.first().contains(QLatin1String("getByteVector")));
    } else {
        QCOMPARE(log.text(), QString());
    }
}

void TestSettingsFileFormat::rowsRoundTrip()
{
    // Marker rows drop out on parsing, and rows come back sorted by address rather than in written
    // order. The extremes 255, 0xFFFF and 255 survive.
    QByteArray text = settingsMarkerRow();
    text += settingsRow(1, 0x3404, 2, {0x05, 0xA0});
    text += settingsRow(255, 0xFFFF, 255, {0x00});
    text += settingsMarkerRow();
    text += settingsRow(128, 0x1F85, 0, {0xFF, 0x00, 0x7F});
    QCOMPARE(describeSettings(parse(text)), QString("1/0x3404/2=05a0;128/0x1f85/0=ff007f;255/0xffff/255=00;"));
}

void TestSettingsFileFormat::identityLines()
{
    NodeIdentity identity;
    identity.address = 3;
    identity.deviceType = 0x1234;
    identity.displayName = "Boiler 1";
    // The device type is written in decimal, so 0x1234 becomes 4660, and the rotary button
    // setting, left unset, prints as 255.
    QCOMPARE(nodeIdentityLine(identity), QByteArray("3,4660,255,Boiler 1\n"));

    // A name is one field of one line, and may hold commas.
    identity.address = 130;
    identity.rotaryButtonSetting = 0x1A;
    // The carriage return and line feed are dropped from the name and the comma is kept, so the
    // name stays the last field of one line.
    identity.displayName = "Mixer,\r\n left";
    const QByteArray line = nodeIdentityLine(identity);
    QCOMPARE(line, QByteArray("130,4660,26,Mixer, left\n"));
    // ::readIdentities names the file-scope helper; inside this class the unqualified name would
    // find the slot of the same name. Two copies of the line read back as two identities, so each
    // line ends cleanly.
    QCOMPARE(describeSettings(::readIdentities(line + line)), QString("130|4660|26|Mixer, left;130|4660|26|Mixer, left;"));
}

void TestSettingsFileFormat::readIdentities_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("identities");
    QTest::newRow("line") << QByteArray("3,4660,255,Boiler 1\n") << "3|4660|255|Boiler 1;";
    QTest::newRow("UTF-8 name") << QByteArray("1,1,1,K\xc3\xa4ltemaschine\n") << QString::fromUtf8("1|1|1|Kältemaschine;");
    QTest::newRow("name with commas") << QByteArray("3,4660,255,Boiler, left, top\n") << "3|4660|255|Boiler, left, top;";
    QTest::newRow("empty name") << QByteArray("129,0,255,\n") << "129|0|255|;";
    QTest::newRow("two lines, the last without line feed") << QByteArray("1,2,3,A\n4,5,6,B") << "1|2|3|A;4|5|6|B;";
    QTest::newRow("three fields") << QByteArray("3,4660,255\n") << "";
    // A bad line is skipped on its own, and the next line is still read.
    QTest::newRow("not decimal") << QByteArray("3,0x12,255,X\n1,2,3,A\n") << "1|2|3|A;";
    QTest::newRow("negative") << QByteArray("3,12,-1,X\n") << "";
    QTest::newRow("address beyond a byte") << QByteArray("300,1,1,X\n") << "";
    QTest::newRow("device type beyond 16 bits") << QByteArray("3,70000,1,X\n") << "";
    // An empty line is skipped without ending the read.
    QTest::newRow("empty line") << QByteArray("\n1,2,3,A\n") << "1|2|3|A;";
    QTest::newRow("long line read whole")
        << ("1,2,3," + QByteArray(5000, 'x') + "\n4,5,6,B\n") << ("1|2|3|" + QString(5000, 'x') + ";4|5|6|B;");
}

void TestSettingsFileFormat::readIdentities()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, identities);
    // The scope operator again selects the helper over this slot.
    QCOMPARE(describeSettings(::readIdentities(text)), identities);
}

TAVRINO_TEST_GUILESS_MAIN(TestSettingsFileFormat)
#include "tst_settingsfileformat.moc"
