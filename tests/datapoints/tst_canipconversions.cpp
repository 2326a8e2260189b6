/*
 * Checks the free conversions of CANIPConversions. They turn six-byte time-of-day values into
 * KVODate and back, 19-byte day schedules into DaySchedule and back, and numeric payloads into
 * user values with a gain. They also read error parameters, notification records, text, a status
 * bitfield and a zone unit, and encode integers. Payloads are built with hex() and timeOfDayBytes,
 * and LogCapture checks the warnings and errors that are logged on unusual input.
 */
#include "datapoints/canipconversions.h"
#include "dictionary/obdmetadatapoint.h"
#include "hexbytes.h"
#include "kvodates.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <limits>

namespace {

// A 19-byte day schedule with the count and the slots given.
QByteArray schedule(uint8_t count, const QByteArray &slotBytes)
{
    // A count byte, then the slots; resize cuts longer slot data or lengthens shorter data to the
    // 19 bytes the decoder takes.
    QByteArray bytes(1, char(count));
    bytes += slotBytes;
    bytes.resize(19);
    return bytes;
}

} // namespace

class TestCANIPConversions : public QObject
{
    Q_OBJECT

private slots:
    void timeOfDayDecodes_data();
    void timeOfDayDecodes();
    void timeOfDayEncodes_data();
    void timeOfDayEncodes();
    void dayScheduleDecodes();
    void dayScheduleRefusesOtherLengths_data();
    void dayScheduleRefusesOtherLengths();
    void dayScheduleEncodes();
    void userTypes_data();
    void userTypes();
    void userIntTruncatesTowardZero();
    void errorParameters_data();
    void errorParameters();
    void customErrorParameters_data();
    void customErrorParameters();
    void notifications();
    void smallValues();
};

void TestCANIPConversions::timeOfDayDecodes_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<KVODate>("expected");

    // All zero is the date that is not set, not midnight on 1 January 1984: day 0 with 1000 ms
    // gives 00:00:01.
    QTest::newRow("six zero bytes") << QByteArray(6, '\0') << KVODate();
    QTest::newRow("only the ignored nibble set") << hex("000000f00000") << KVODate();
    QTest::newRow("day 0") << timeOfDayBytes(1000, 0) << kvoDate(1984, 1, 1, 0, 0, 1);
    QTest::newRow("day 59: 29 February 1984") << timeOfDayBytes(0, 59) << kvoDate(1984, 2, 29);
    // 1984 has 366 days, so day 366 is 1 January 1985.
    QTest::newRow("day 366") << timeOfDayBytes(0, 366) << kvoDate(1985, 1, 1);
    // 1461 days (366 + 3 × 365) reach 1 January 1988, and 31 + 29 more reach 1 March in that leap
    // year.
    QTest::newRow("day 1521") << timeOfDayBytes(0, 1521) << kvoDate(1988, 3, 1);
    // Bytes 0 to 3 hold the milliseconds and bytes 4 and 5 the day, little-endian. With f5 read as
    // 05, the time is 0x05000000 = 83886080 ms, 23:18:06, and the day is 1, so 2 January.
    QTest::newRow("top nibble of byte 3 ignored") << hex("000000f50100") << kvoDate(1984, 1, 2, 23, 18, 6);
    // Hours past 24 are not carried into the day.
    QTest::newRow("25 hours stay 25") << timeOfDayBytes(25 * 3600000, 1) << kvoDate(1984, 1, 2, 25, 0, 0);
    // Other lengths give the date that is not set, rather than nothing.
    QTest::newRow("5 bytes") << hex("e803000001") << KVODate();
    QTest::newRow("7 bytes") << timeOfDayBytes(1000, 1) + hex("00") << KVODate();
    QTest::newRow("empty") << QByteArray() << KVODate();
}

void TestCANIPConversions::timeOfDayDecodes()
{
    QFETCH(QByteArray, payload);
    QFETCH(KVODate, expected);
    QCOMPARE(CANIPConversions::toTimeOfDay(payload), expected);
}

void TestCANIPConversions::timeOfDayEncodes_data()
{
    QTest::addColumn<KVODate>("date");
    QTest::addColumn<bool>("prefixed");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("first day of the calendar") << kvoDate(1984, 1, 1) << false << QByteArray(6, '\0');
    // The prefix puts two bytes, 80 02, ahead of the six.
    QTest::newRow("prefixed") << kvoDate(1984, 1, 1) << true << hex("8002000000000000");
    // Dates before 1984 encode as zeros; with the prefix all eight bytes are zero and the 80 02 is
    // left out.
    QTest::newRow("1983") << kvoDate(1983, 12, 31, 12) << false << QByteArray(6, '\0');
    QTest::newRow("1983 prefixed") << kvoDate(1983, 12, 31, 12) << true << QByteArray(8, '\0');
    QTest::newRow("1 March 1988 12:00:01")
        << kvoDate(1988, 3, 1, 12, 0, 1) << false << timeOfDayBytes(12 * 3600000 + 1000, 1521);
    QTest::newRow("prefixed 1 March 1988") << kvoDate(1988, 3, 1) << true << hex("8002") + timeOfDayBytes(0, 1521);
}

void TestCANIPConversions::timeOfDayEncodes()
{
    QFETCH(KVODate, date);
    QFETCH(bool, prefixed);
    QFETCH(QByteArray, expected);
    QCOMPARE(CANIPConversions::fromTimeOfDay(date, prefixed).toHex(' '), expected.toHex(' '));
}

void TestCANIPConversions::dayScheduleDecodes()
{
    // Word 0x50C8: activity 5 with 20.0 degrees; 0x40C8: activity 4, whose
    // temperature is not taken; time byte 150 is hour 25, which a set point
    // refuses.
    DaySchedule day;
    // The low 12 bits of each little-endian word hold tenths of a degree (0x0C8 is 200, so 20.0)
    // and the top 4 bits the activity. The time byte counts tens of minutes: 36 is 6:00 and 48 is
    // 8:00.
    QVERIFY(CANIPConversions::toDaySchedule(day, schedule(3, hex("c85024") + hex("c84030") + hex("c85096"))));
    QCOMPARE(day.getNumberOfSetPoints(), 3);
    // The refused 150 slot shows up as set point 0 at 0:00, ahead of 6:00 and 8:00.
    QCOMPARE(day.getSetPoint(0).getHour(), 0);
    QCOMPARE(day.getSetPoint(0).getMinute(), 0);
    QCOMPARE(day.getSetPoint(1).getHour(), 6);
    QCOMPARE(day.getSetPoint(1).getActivity(), 5);
    QCOMPARE(day.getSetPoint(1).getTemperature(), 20.0f);
    QCOMPARE(day.getSetPoint(2).getHour(), 8);
    QCOMPARE(day.getSetPoint(2).getActivity(), 4);
    QCOMPARE(day.getSetPoint(2).getTemperatureTenths(), SetPoint::kNoTemperatureTenths);

    // A count above six reads the six slots there are.
    DaySchedule full;
    QByteArray slotBytes;
    for (int i = 0; i < 6; ++i)
        slotBytes += hex("c850") + char(6 * (i + 1));
    QVERIFY(CANIPConversions::toDaySchedule(full, schedule(9, slotBytes)));
    QCOMPARE(full.getNumberOfSetPoints(), 6);
}

void TestCANIPConversions::dayScheduleRefusesOtherLengths_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("18") << 18;
    QTest::newRow("20") << 20;
    QTest::newRow("empty") << 0;
}

void TestCANIPConversions::dayScheduleRefusesOtherLengths()
{
    QFETCH(int, size);
    DaySchedule day;
    day.addSetPoint(SetPoint(6, 0, 1, 20.0f));
    const DaySchedule before = day;
    // A payload of any length but 19 is refused, and the schedule is left as it was.
    QVERIFY(!CANIPConversions::toDaySchedule(day, QByteArray(size, '\1')));
    QCOMPARE(day, before);
}

void TestCANIPConversions::dayScheduleEncodes()
{
    DaySchedule day;
    day.addSetPoint(SetPoint(6, 30, 5, 21.25f));
    day.addSetPoint(SetPoint(8, 0, 5, -3.0f));
    SetPoint none; // activity -1, no temperature
    none.setTime(22, 10);
    day.addSetPoint(none);

    const QByteArray bytes = CANIPConversions::fromDaySchedule(day);
    // 21.25 is 213 tenths (0x0D5); -3.0 becomes 0; activity -1 fills the top
    // four bits.
    QCOMPARE(bytes.toHex(' '),
             (hex("03") + hex("d55027") + hex("005030") + hex("00f085") + QByteArray(9, '\0')).toHex(' '));
    // An empty schedule gives a count of zero and nineteen zero bytes.
    QCOMPARE(CANIPConversions::fromDaySchedule(DaySchedule()), QByteArray(19, '\0'));
}

void TestCANIPConversions::userTypes_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<uint>("dataType");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("warning");

    // Values are little-endian and multiplied by the gain. ffff as I16 is −1, times 0.1 gives
    // −0.1; 2c01 is 300.
    QTest::newRow("I16 gain 0.1") << hex("ffff") << uint(ObdDataType::I16) << true << 0.1 << -0.1 << QString();
    QTest::newRow("I16 extra bytes ignored")
        << hex("2c0199") << uint(ObdDataType::I16) << true << 1.0 << 300.0 << QString();
    // A payload shorter than the type gives 0 without a warning.
    QTest::newRow("I16 short") << hex("ff") << uint(ObdDataType::I16) << true << 0.1 << 0.0 << QString();
    QTest::newRow("I32") << hex("feffffff") << uint(ObdDataType::I32) << true << 0.5 << -1.0 << QString();
    QTest::newRow("I32 short") << hex("feffff") << uint(ObdDataType::I32) << true << 0.5 << 0.0 << QString();
    QTest::newRow("U16") << hex("ffff") << uint(ObdDataType::U16) << true << 0.1 << 6553.5 << QString();
    QTest::newRow("U32") << hex("ffffffff") << uint(ObdDataType::U32) << true << 1.0 << 4294967295.0 << QString();
    QTest::newRow("U8") << hex("fa07") << uint(ObdDataType::U8) << true << 0.5 << 125.0 << QString();
    QTest::newRow("U8 empty") << QByteArray() << uint(ObdDataType::U8) << true << 0.5 << 0.0 << QString();
    // I8 gives 0 with a warning whether or not it is numeric. Non-numeric 16- and 32-bit types do
    // the same.
    QTest::newRow("scaled I8") << hex("05") << uint(ObdDataType::I8) << true << 1.0 << 0.0
                               << "convertToUserType scaled I8";
    QTest::newRow("not scaled I8") << hex("05") << uint(ObdDataType::I8) << false << 1.0 << 0.0
                                   << "convertToUserType not scaled I8";
    QTest::newRow("not scaled I16") << hex("0500") << uint(ObdDataType::I16) << false << 1.0 << 0.0
                                    << "convertToUserType not scaled I16";
    QTest::newRow("not scaled I32") << hex("05000000") << uint(ObdDataType::I32) << false << 1.0 << 0.0
                                    << "convertToUserType not scaled I32";
    QTest::newRow("not scaled U16") << hex("0500") << uint(ObdDataType::U16) << false << 1.0 << 0.0
                                    << "convertToUserType not scaled U16";
    QTest::newRow("not scaled U32") << hex("05000000") << uint(ObdDataType::U32) << false << 1.0 << 0.0
                                    << "convertToUserType not scaled U32";
    // Enumerations and unknown types take the first byte, unsigned.
    QTest::newRow("enumeration: first byte")
        << hex("0709") << uint(ObdDataType::Enumeration) << false << 1.0 << 7.0 << QString();
    QTest::newRow("unknown: first byte") << hex("ff") << 0u << false << 1.0 << 255.0 << QString();
}

void TestCANIPConversions::userTypes()
{
    QFETCH(QByteArray, payload);
    QFETCH(uint, dataType);
    QFETCH(bool, numeric);
    QFETCH(double, gain);
    QFETCH(double, expected);
    QFETCH(QString, warning);

    LogCapture capture;
    QCOMPARE(CANIPConversions::convertToUserType(payload, dataType, numeric, gain), expected);
    // Only lines naming the function count, so other logging does not disturb the check.
    const QStringList lines = capture.linesContaining("convertToUserType");
    if (warning.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("WARNING"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("CANIPConversions:"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(":convertToUserType()"), qPrintable(lines.at(0)));
    // The warning text ends the line in square brackets, after the level, class and function.
    QVERIFY2(lines.at(0).endsWith("[" + warning + "]"), qPrintable(lines.at(0)));
}

void TestCANIPConversions::userIntTruncatesTowardZero()
{
    QCOMPARE(CANIPConversions::toUserInt(-0.1), 0);
    QCOMPARE(CANIPConversions::toUserInt(-2.9), -2);
    // Truncation goes toward zero, so −2.9 gives −2.
    QCOMPARE(CANIPConversions::toUserInt(6553.5), 6553);
    // Out of range: held at the limit.
    QCOMPARE(CANIPConversions::toUserInt(4294967295.0 * 10), std::numeric_limits<int>::max());
    QCOMPARE(CANIPConversions::toUserInt(-1e12), std::numeric_limits<int>::min());
}

void TestCANIPConversions::errorParameters_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Two bytes 12 34: byte1 gets the second byte, 0x34, and byte0 the first, 0x12. Any other
    // length sets both to 0xFFFF.
    QTest::newRow("two bytes") << hex("1234") << 0x34 << 0x12;
    QTest::newRow("one byte") << hex("12") << 0xFFFF << 0xFFFF;
    QTest::newRow("three bytes") << hex("123456") << 0xFFFF << 0xFFFF;
    QTest::newRow("empty") << QByteArray() << 0xFFFF << 0xFFFF;
}

void TestCANIPConversions::errorParameters()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, first);
    QFETCH(int, second);
    const KvoErrorParam param = CANIPConversions::toErrorParam(payload);
    QCOMPARE(int(param.byte1), first);
    QCOMPARE(int(param.byte0), second);
}

void TestCANIPConversions::customErrorParameters_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("byte0");
    // The word is bytes 2 and 3, little-endian, then byte1 is byte 1 and byte0 is byte 0. Any
    // other length gives 0xFFFF and 0xFF.
    QTest::newRow("four bytes") << hex("01020304") << 0x0403 << 0x02 << 0x01;
    QTest::newRow("three bytes") << hex("010203") << 0xFFFF << 0xFF << 0xFF;
    QTest::newRow("five bytes") << hex("0102030405") << 0xFFFF << 0xFF << 0xFF;
}

void TestCANIPConversions::customErrorParameters()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, word);
    QFETCH(int, byte1);
    QFETCH(int, byte0);
    const KvoCustomErrorParam param = CANIPConversions::toCustomErrorParam(payload);
    QCOMPARE(int(param.word), word);
    QCOMPARE(int(param.byte1), byte1);
    QCOMPARE(int(param.byte0), byte0);
}

void TestCANIPConversions::notifications()
{
    // Record 0 carries code 0x1003, whose parameters come from bytes 6 and 5;
    // record 1 another code; 24 bytes of a third record are not whole.
    QByteArray record0 = hex("0a0b03100c2211") + QByteArray(18, '\x77');
    // Each record is 25 bytes, seven given and eighteen filler. Its code is bytes 2 and 3,
    // little-endian: 03 10 is 0x1003 and 04 10 is 0x1004.
    QByteArray record1 = hex("01020410033344") + QByteArray(18, '\x77');
    LogCapture capture;
    // The trailing 24 bytes are not a whole record and are dropped. The logged line gives the
    // count of records that were read.
    notificationList list = CANIPConversions::toNotifications(record0 + record1 + QByteArray(24, '\x55'));
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(int(list[0].byte0), 0x0a);
    QCOMPARE(int(list[0].byte1), 0x0b);
    QCOMPARE(int(list[0].code), 0x1003);
    QCOMPARE(int(list[0].byte4), 0x0c);
    QCOMPARE(int(list[0].parameter1), 0x11);
    QCOMPARE(int(list[0].parameter2), 0x22);
    QCOMPARE(int(list[0].parameter3), 0xFFFF);
    QCOMPARE(int(list[0].extra1), 0xFF);
    QCOMPARE(int(list[0].extra2), 0xFF);
    // Only code 0x1003 fills parameters; the other code leaves them at 0xFFFF.
    QCOMPARE(int(list[1].code), 0x1004);
    QCOMPARE(int(list[1].parameter1), 0xFFFF);
    QCOMPARE(int(list[1].parameter2), 0xFFFF);
    QVERIFY(capture.contains("[--- Anatal messages in notification bericht [2]]"));

    capture.clear();
    list = CANIPConversions::toNotifications(record0 + QByteArray(24, '\x55'));
    QCOMPARE(int(list.size()), 1);
    const QStringList lines = capture.linesContaining("--- Anatal messages in notification bericht [1]");
    QCOMPARE(lines.size(), 1);
    // The count line is logged at the ERROR level.
    QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("canipconversionshelper:"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(":convertToUserType()"), qPrintable(lines.at(0)));

    // Fewer than 25 bytes give an empty list.
    QVERIFY(CANIPConversions::toNotifications(QByteArray(24, '\1')).empty());
}

void TestCANIPConversions::smallValues()
{
    // Text stops at the first zero byte and reads bytes as Latin-1.
    QCOMPARE(CANIPConversions::toText(hex("41420043")), QString("AB"));
    QCOMPARE(CANIPConversions::toText(hex("41e9")), QString::fromLatin1("A\xe9"));
    QCOMPARE(CANIPConversions::toText(QByteArray()), QString());

    QCOMPARE(int(CANIPConversions::firstByte(hex("fe01"))), 0xfe);
    // An empty payload gives 0.
    QCOMPARE(int(CANIPConversions::firstByte(QByteArray())), 0);

    producerManagerStatusBitfield status;
    QVERIFY(!CANIPConversions::toProducerManagerStatus(status, QByteArray()));
    QVERIFY(CANIPConversions::toProducerManagerStatus(status, hex("05ff")));
    // Each bit of the first byte sets one flag: 05 gives bits 0 and 2. The second byte plays no
    // part in the flags.
    QCOMPARE(status.flags, (std::array<uint32_t, 8>{1, 0, 1, 0, 0, 0, 0, 0}));
    QVERIFY(CANIPConversions::toProducerManagerStatus(status, hex("80")));
    QCOMPARE(status.flags, (std::array<uint32_t, 8>{0, 0, 0, 0, 0, 0, 0, 1}));

    ZoneLinkedRoomUnit unit = 7;
    // Three bytes are refused and leave the unit untouched.
    QVERIFY(!CANIPConversions::toZoneLinkedRoomUnit(unit, hex("010203")));
    QCOMPARE(unit, 7u);
    // The first four bytes are read little-endian; the fifth plays no part.
    QVERIFY(CANIPConversions::toZoneLinkedRoomUnit(unit, hex("3412050799")));
    QCOMPARE(unit, 0x07051234u);

    // Integers are written little-endian in the given byte count, with higher bytes cut off: 0x1FF
    // in one byte is ff.
    QCOMPARE(CANIPConversions::fromInteger(300, 4), hex("2c010000"));
    QCOMPARE(CANIPConversions::fromInteger(0xFFFF, 2), hex("ffff"));
    QCOMPARE(CANIPConversions::fromInteger(0x1FF, 1), hex("ff"));
    QCOMPARE(CANIPConversions::fromText(QString::fromLatin1("A\xe9")), hex("41e9"));
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPConversions)
#include "tst_canipconversions.moc"
