/*
 * Tests ZoneData, which reads one zone record from a QDataStream. The record holds a zone count,
 * node, primary/secondary and sub-index bytes, a type byte, a 21-byte name, a rotary button byte,
 * a 21-byte friendly name, four room unit bytes and an icon byte. zoneBytes builds a record in
 * that layout and decoded runs operator>> on it. The tests cover short streams, records read back
 * to back, the log lines of print() and the QDebug output.
 */
#include "system/zonedata.h"

#include "logcapture.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// One zone record as the bus sends it.
QByteArray zoneBytes(uint8_t node, uint8_t subIdx, const QByteArray &name, const QByteArray &friendlyName,
                  const QByteArray &roomUnit, uint8_t icon)
{
    QByteArray bytes;
    // The leading 2 is the zone count, the 0 is primary/secondary and the 8 is the zone function
    // or load type.
    bytes.append(char(2)).append(char(node)).append(char(0)).append(char(subIdx)).append(char(8));
    // Padded with NULs or cut to kNameSize, which the tests expect to be 21, so each record is 5 +
    // 21 + 1 + 21 + 4 + 1 = 53 bytes.
    bytes.append(name.leftJustified(ZoneData::kNameSize, '\0', true));
    bytes.append(char(0x1A));
    bytes.append(friendlyName.leftJustified(ZoneData::kNameSize, '\0', true));
    bytes.append(roomUnit.leftJustified(4, '\0', true));
    bytes.append(char(icon));
    return bytes;
}

ZoneData decoded(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    QDataStream stream(bytes);
    ZoneData zone;
    stream >> zone;
    // The status is optional, for tests that check short reads.
    if (status)
        *status = stream.status();
    return zone;
}

} // namespace

class TestZoneData : public QObject
{
    Q_OBJECT
private slots:
    void newRecord();
    void decodesEveryField();
    void linkedRoomUnit_data();
    void linkedRoomUnit();
    void shortStreamEndsInZeros();
    void recordsFollowEachOther();
    void printLogsEveryField();
    void nameWithoutNulIsLoggedWhole();
    void debugStream();
};

void TestZoneData::newRecord()
{
    const ZoneData zone;
    // A record that was never decoded has kind -1 and empty names.
    QCOMPARE(zone.getZoneKind(), -1);
    QVERIFY(zone.getParApName().isEmpty());
    QVERIFY(zone.getZoneFriendlyName().isEmpty());
}

void TestZoneData::decodesEveryField()
{
    const QByteArray name = QByteArray("Zone 1").leftJustified(21, '\0');
    QDataStream::Status status;
    const ZoneData zone = decoded(zoneBytes(3, 2, name, "Living", QByteArray::fromHex("01020000"), 7), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(int(zone.getNrOfZones()), 2);
    QCOMPARE(int(zone.getNodeId()), 3);
    QCOMPARE(int(zone.getPrimarySecondary()), 0);
    QCOMPARE(int(zone.getSubIdx()), 2);
    QCOMPARE(int(zone.getZoneFunctionOrLoadType()), 8);
    // The name keeps its padding: all 21 bytes as sent.
    QCOMPARE(zone.getParApName(), name);
    QCOMPARE(int(zone.getRotaryButtonSetting()), 0x1A);
    QCOMPARE(zone.getZoneFriendlyName(), QByteArray("Living").leftJustified(21, '\0'));
    QCOMPARE(zone.getLinkedRoomUnitBytes(), QByteArray::fromHex("01020000"));
    // The four bytes are little-endian: 0x01 + 0x02 * 256 = 513.
    QCOMPARE(zone.getLinkedRoomUnit(), 513u);
    QCOMPARE(int(zone.getIconType()), 7);
    // Classifying is the zone discovery's.
    QCOMPARE(zone.getZoneKind(), -1);
}

void TestZoneData::linkedRoomUnit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("value");
    QTest::newRow("513") << QByteArray::fromHex("01020000") << 513u;
    QTest::newRow("bit 15") << QByteArray::fromHex("00800000") << 32768u;
    QTest::newRow("bit 23") << QByteArray::fromHex("00008000") << 8388608u;
    // The value is unsigned, so all bits set gives 4294967295, not -1.
    QTest::newRow("all set") << QByteArray::fromHex("ffffffff") << 4294967295u;
}

void TestZoneData::linkedRoomUnit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, value);
    QCOMPARE(decoded(zoneBytes(1, 1, "", "", bytes, 0)).getLinkedRoomUnit(), value);
}

void TestZoneData::shortStreamEndsInZeros()
{
    const QByteArray full = zoneBytes(3, 2, "Zone 1", QByteArray("F").repeated(21), QByteArray::fromHex("ffffffff"), 9);
    QDataStream::Status status;
    const ZoneData zone = decoded(full.left(40), &status);
    // The record stops inside the friendly name, so the stream reports that it read past the end,
    // yet the rotary byte at offset 26 was still read.
    QCOMPARE(status, QDataStream::ReadPastEnd);
    // Bytes 27 to 39 of the friendly name came, the rest read as 0.
    QCOMPARE(zone.getZoneFriendlyName(), QByteArray("F").repeated(13) + QByteArray(8, '\0'));
    QCOMPARE(zone.getLinkedRoomUnitBytes(), QByteArray(4, '\0'));
    QCOMPARE(zone.getLinkedRoomUnit(), 0u);
    QCOMPARE(int(zone.getIconType()), 0);
    QCOMPARE(int(zone.getRotaryButtonSetting()), 0x1A);

    // An empty stream leaves zero fields but a 21-byte all-NUL name, unlike a new record, whose
    // name is empty.
    const ZoneData nothing = decoded(QByteArray());
    QCOMPARE(int(nothing.getNodeId()), 0);
    QCOMPARE(nothing.getParApName(), QByteArray(21, '\0'));
}

void TestZoneData::recordsFollowEachOther()
{
    QDataStream stream(zoneBytes(3, 1, "A", "", "", 1) + zoneBytes(4, 2, "B", "", "", 2));
    ZoneData first;
    ZoneData second;
    stream >> first >> second;
    // Each record takes exactly 53 bytes, so the second read ends at the end of the stream.
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    QCOMPARE(int(first.getNodeId()), 3);
    QCOMPARE(int(second.getNodeId()), 4);
    QCOMPARE(int(second.getIconType()), 2);
    // Decoding into a used record replaces its names.
    QDataStream again(zoneBytes(5, 3, "C", "", "", 3));
    again >> first;
    QCOMPARE(first.getParApName(), QByteArray("C").leftJustified(21, '\0'));
}

void TestZoneData::printLogsEveryField()
{
    // The literal is split after \xfc so that the hex escape does not swallow the 'c' that
    // follows.
    ZoneData zone = decoded(zoneBytes(3, 2, "Zone 1", "K\xfc" "che", QByteArray::fromHex("ffffffff"), 4));
    LogCapture log;
    // Each field is logged at warning level. The name is cut at its first NUL, and the room unit
    // is printed unsigned.
    zone.print();
    // The friendly name's bytes are Latin-1.
    QCOMPARE(logEntries(log), QStringList({
                               "WARNING print: Nr of Zones: [2]",
                               "WARNING print: Node id: [3]",
                               "WARNING print:  PrimarySecondary: [0]",
                               "WARNING print:  SubIdx: [2]",
                               "WARNING print:  Type ZoneFunction OR LoadType [8]",
                               "WARNING print:  parApName: [Zone 1]",
                               QString::fromUtf8("WARNING print:  Zone friendly name: [Küche]"),
                               "WARNING print:  Linked Room Unit: [4294967295]",
                               "WARNING print:  Icon type: [4]",
                           }));
}

void TestZoneData::nameWithoutNulIsLoggedWhole()
{
    // Exactly 21 characters fill the name with no NUL, and print still logs all of them without
    // running into the rotary byte.
    const QByteArray name = "ABCDEFGHIJKLMNOPQRSTU";
    const ZoneData zone = decoded(zoneBytes(3, 2, name, "", "", 0));
    LogCapture log;
    zone.print();
    QVERIFY(logEntries(log).contains("WARNING print:  parApName: [" + QString::fromLatin1(name) + "]"));
}

void TestZoneData::debugStream()
{
    const ZoneData zone = decoded(zoneBytes(3, 2, "Z", "F", QByteArray::fromHex("01020000"), 0));
    QString text;
    // The QDebug output is written into text, so it can be searched.
    QDebug(&text) << zone;
    // One-byte fields show as numbers.
    QVERIFY2(text.contains("Node id:  3") && text.contains(" SubIdx:  2") && text.contains(" Linked Room Unit:  513"),
             qPrintable(text));
}

TAVRINO_TEST_GUILESS_MAIN(TestZoneData)
#include "tst_zonedata.moc"
