/*
 * Exercises the conversions between device byte forms and app values: a 6-byte time of day, two
 * 8-byte time commands that carry it, a 19-byte day schedule, two error parameter forms and UTF-8
 * strings. The time of day is a 28-bit little-endian millisecond count since midnight followed by
 * a little-endian day count since 1 January 1984. The `_data` tables feed rows to the test of the
 * same name through QFETCH. `initTestCase` must set the time zone before `daylightFlag` runs.
 */
#include "bytevector.h"
#include "datapoints/conversions.h"
#include "datapoints/kvocustomerrorparamconversion.h"
#include "datapoints/kvoerrorparamconversion.h"
#include "datapoints/scheduleconversion.h"
#include "datapoints/stringconversion.h"
#include "datapoints/timeconversion.h"
#include "datapoints/timeconversion_v3.h"
#include "datapoints/timeconversionrtcupdate_v3.h"
#include "kvodates.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <ctime>
#include <vector>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaced strings used below
// parse as bytes.
Bytes bytes(const QByteArray &hex)
{
    const QByteArray data = QByteArray::fromHex(hex);
    return Bytes(data.begin(), data.end());
}

QByteArray spacedHex(const Bytes &raw)
{
    // Lowercase hex with a single space between bytes, so results compare directly with the
    // literal strings in the tables.
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size())).toHex(' ');
}

// Days since 1 January 1984, little-endian, after a midnight millisecond count.
Bytes dayCountBytes(int days)
{
    // The first four bytes are a zero millisecond count. For example, 366 gives "00 00 00 00 6e
    // 01".
    return {0, 0, 0, 0, uint8_t(days & 0xFF), uint8_t(days >> 8)};
}

} // namespace

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void monthLengths();
    void timeOfDay_data();
    void timeOfDay();
    void decodeOnly_data();
    void decodeOnly();
    void notSet_data();
    void notSet();
    void wrongLengthLeavesDate();
    void timeCommand();
    void daylightFlag();

    void scheduleDecode();
    void scheduleCount_data();
    void scheduleCount();
    void scheduleEncode();
    void scheduleWrongLength();

    void errorParameters();
    void strings();
};

void TestConversions::initTestCase()
{
    // The daylight flag follows the system time zone.
    qputenv("TZ", "Europe/Amsterdam");
    // tzset makes the C library reread TZ, so local-time daylight checks follow the zone just set.
    tzset();
}

void TestConversions::monthLengths()
{
    // Months are zero-based here: 0 is January and 11 is December, and an index outside 0..11
    // gives 0.
    QCOMPARE(daysInMonth(0, 2023), 31);
    QCOMPARE(daysInMonth(1, 2023), 28);
    QCOMPARE(daysInMonth(1, 2024), 29);
    QCOMPARE(daysInMonth(1, 2100), 29); // every fourth year, no century rule
    QCOMPARE(daysInMonth(10, 2024), 30);
    QCOMPARE(daysInMonth(11, 2024), 31);
    QCOMPARE(daysInMonth(-1, 2024), 0);
    QCOMPARE(daysInMonth(12, 2024), 0);
}

void TestConversions::timeOfDay_data()
{
    QTest::addColumn<KVODate>("value");
    QTest::addColumn<QByteArray>("raw");

    // Worked rows: 1000 ms is e8 03. On 1 January 1985 the count is 366 days, 0x016e. On 1 January
    // 1989 it is 366+365+365+365+366 = 1827 days, 0x0723. At 10:30 the millisecond count is
    // 37,800,000, 0x0240c840.
    QTest::newRow("one second into the epoch") << kvoDate(1984, 1, 1, 0, 0, 1) << QByteArray("e8 03 00 00 00 00");
    QTest::newRow("29 February 1984") << kvoDate(1984, 2, 29) << QByteArray("00 00 00 00 3b 00");
    QTest::newRow("31 December 1984") << kvoDate(1984, 12, 31) << QByteArray("00 00 00 00 6d 01");
    QTest::newRow("1 January 1985") << kvoDate(1985, 1, 1) << QByteArray("00 00 00 00 6e 01");
    QTest::newRow("1 January 1989") << kvoDate(1989, 1, 1) << QByteArray("00 00 00 00 23 07");
    QTest::newRow("13 December 2026") << kvoDate(2026, 12, 13, 10, 30) << QByteArray("40 c8 40 02 47 3d");
    QTest::newRow("end of a day") << kvoDate(2024, 2, 29, 23, 59, 59) << QByteArray("18 58 26 05 4d 39");
    // 2100 counts as a leap year: one day later than the Gregorian count.
    QTest::newRow("1 March 2100") << kvoDate(2100, 3, 1) << QByteArray("00 00 00 00 bd a5");
}

void TestConversions::timeOfDay()
{
    QFETCH(KVODate, value);
    QFETCH(QByteArray, raw);

    // The output starts with eight unrelated bytes, so the check shows that toBytes replaces the
    // whole buffer with exactly six bytes.
    Bytes encoded{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x11, 0x22};
    TimeConversion::toBytes(encoded, value);
    QCOMPARE(spacedHex(encoded), raw);

    KVODate decoded;
    TimeConversion::fromBytes(decoded, encoded);
    QCOMPARE(decoded, value);

    // The mapper forms use the same byte form.
    TimeConversion mapper(1, 0x3042, 0, nullptr, nullptr, nullptr);
    Bytes viaMapper;
    mapper.encode(viaMapper, value);
    QCOMPARE(viaMapper, encoded);
    KVODate back;
    mapper.decode(back, viaMapper);
    QCOMPARE(back, value);
    KVODate logged;
    BitfieldToKVODate(logged, encoded);
    QCOMPARE(logged, value);
}

void TestConversions::decodeOnly_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<KVODate>("value");

    // Each row only decodes. The target starts as a 2000 date, so every field it shows was written
    // by fromBytes.
    QTest::newRow("day 366") << spacedHex(dayCountBytes(366)) << kvoDate(1985, 1, 1);
    QTest::newRow("day 365") << spacedHex(dayCountBytes(365)) << kvoDate(1984, 12, 31);
    QTest::newRow("day 59") << spacedHex(dayCountBytes(59)) << kvoDate(1984, 2, 29);
    // The upper four bits of the millisecond count are not part of it.
    QTest::newRow("upper bits of byte 3") << QByteArray("e8 03 00 f0 00 00") << kvoDate(1984, 1, 1, 0, 0, 1);
    // Hours are not reduced to the day.
    QTest::newRow("25 hours") << QByteArray("80 4a 5d 05 01 00") << kvoDate(1984, 1, 2, 25, 0, 0);
    // 999 ms is 0x3e7, less than a second, so the seconds stay 0.
    QTest::newRow("milliseconds dropped") << QByteArray("e7 03 00 00 01 00") << kvoDate(1984, 1, 2, 0, 0, 0);
    QTest::newRow("last day of the count") << spacedHex(dayCountBytes(65535)) << kvoDate(2163, 6, 5);
}

void TestConversions::decodeOnly()
{
    QFETCH(QByteArray, raw);
    QFETCH(KVODate, value);
    // Prefilled so that a decode which writes nothing would fail the comparison.
    KVODate decoded = kvoDate(2000, 1, 1);
    TimeConversion::fromBytes(decoded, bytes(raw));
    QCOMPARE(decoded, value);
}

// Dates before the epoch, a zero year, invalid months and the epoch's own midnight all encode to
// six zero bytes. Six zero bytes is the "not set" form, so a date of exactly 1984-01-01 00:00:00
// reads back as null.
void TestConversions::notSet_data()
{
    QTest::addColumn<KVODate>("value");
    QTest::newRow("1983") << kvoDate(1983, 12, 31, 23, 59, 59);
    QTest::newRow("year 0") << KVODate();
    QTest::newRow("epoch midnight") << kvoDate(1984, 1, 1);
    QTest::newRow("month 0") << kvoDate(2024, 0, 10, 12);
    QTest::newRow("month 13") << kvoDate(2024, 13, 10, 12);
    QTest::newRow("negative month") << kvoDate(2024, -3, 10, 12);
    QTest::newRow("huge month") << kvoDate(2024, 1000000, 10, 12);
}

void TestConversions::notSet()
{
    QFETCH(KVODate, value);
    Bytes raw;
    TimeConversion::toBytes(raw, value);
    QCOMPARE(spacedHex(raw), QByteArray("00 00 00 00 00 00"));
    KVODate decoded = kvoDate(2000, 1, 1);
    TimeConversion::fromBytes(decoded, raw);
    QVERIFY(decoded.isNull());

    if (value.year == 1984)
        return; // a valid date: its time command is not zero
    // For invalid dates both command kinds write eight zero bytes, replacing the three bytes the
    // output held.
    for (uint8_t kind : {0x01, 0x03}) {
        Bytes command{1, 2, 3};
        if (kind == 0x01)
            TimeConversion_V3(1, 0x3042, 0, nullptr, nullptr, nullptr).encode(command, value);
        else
            TimeConversionRTCUpdate_V3(1, 0x3042, 0, nullptr, nullptr, nullptr).encode(command, value);
        QCOMPARE(spacedHex(command), QByteArray("00 00 00 00 00 00 00 00"));
    }
    Bytes bitfield;
    // KVODateToBitfield gives the same eight zero bytes for these values.
    KVODateToBitfield(bitfield, value);
    QCOMPARE(spacedHex(bitfield), QByteArray("00 00 00 00 00 00 00 00"));
}

void TestConversions::wrongLengthLeavesDate()
{
    const KVODate before = kvoDate(2020, 5, 6, 7, 8, 9);
    LogCapture capture;
    // A length of five, seven or zero bytes leaves the date untouched, and fromBytes logs nothing.
    for (const QByteArray &raw : {QByteArray("00 00 00 f0 00"), QByteArray("00 00 00 f0 00 00 00"), QByteArray()}) {
        KVODate value = before;
        TimeConversion::fromBytes(value, bytes(raw));
        QCOMPARE(value, before);
    }
    QVERIFY(capture.text().isEmpty());

    KVODate value = before;
    // BitfieldToKVODate also rejects five bytes, but logs exactly one ERROR line naming its source
    // file, function and the byte count.
    BitfieldToKVODate(value, bytes("01 02 03 04 05"));
    QCOMPARE(value, before);
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains("conversions.cpp:"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(":BitfieldToKVODate()  [Cannot convert KVOdate with 5 bytes ]"),
             qPrintable(lines.at(0)));

    // Six zero bytes, also with the ignored upper bits set, mean "not set".
    for (const QByteArray &raw : {QByteArray("00 00 00 00 00 00"), QByteArray("00 00 00 f0 00 00")}) {
        KVODate cleared = before;
        TimeConversion::fromBytes(cleared, bytes(raw));
        QVERIFY(cleared.isNull());
    }
}

void TestConversions::timeCommand()
{
    // The command is a zero byte, a kind byte (01 for the set command, 03 for the RTC update) and
    // then the 6-byte time of day.
    const KVODate value = kvoDate(2026, 12, 13, 10, 30);
    TimeConversion_V3 set(1, 0x3042, 0, nullptr, nullptr, nullptr);
    TimeConversionRTCUpdate_V3 rtc(1, 0x3042, 0, nullptr, nullptr, nullptr);

    Bytes raw;
    set.encode(raw, value);
    QCOMPARE(spacedHex(raw), QByteArray("00 01 40 c8 40 02 47 3d"));
    // The 12-byte prefill shows that encode resizes the output to eight bytes.
    raw = Bytes(12, 0xFF);
    rtc.encode(raw, value);
    QCOMPARE(spacedHex(raw), QByteArray("00 03 40 c8 40 02 47 3d"));

    // Both read the 6-byte form back, not their own 8-byte one.
    KVODate back;
    set.decode(back, bytes("40 c8 40 02 47 3d"));
    QCOMPARE(back, value);
    back = KVODate();
    rtc.decode(back, bytes("40 c8 40 02 47 3d"));
    QCOMPARE(back, value);
    // `back` already equals `value` here, so this comparison holds whether the 8-byte input is
    // decoded or left aside.
    rtc.decode(back, bytes("00 03 40 c8 40 02 47 3d"));
    QCOMPARE(back, value);
}

// Under the Amsterdam zone, December gives a first byte of 00 and July (summer time) gives 80. The
// second byte is 02 in both, and the last six bytes are the plain time of day.
void TestConversions::daylightFlag()
{
    Bytes raw;
    KVODateToBitfield(raw, kvoDate(2026, 12, 13, 10, 30));
    QCOMPARE(spacedHex(raw), QByteArray("00 02 40 c8 40 02 47 3d"));
    KVODateToBitfield(raw, kvoDate(2026, 7, 1, 12, 0));
    QCOMPARE(raw.size(), size_t(8));
    QCOMPARE(raw[0], uint8_t(0x80));
    QCOMPARE(raw[1], uint8_t(0x02));
    Bytes timeOfDay;
    TimeConversion::toBytes(timeOfDay, kvoDate(2026, 7, 1, 12, 0));
    QCOMPARE(Bytes(raw.begin() + 2, raw.end()), timeOfDay);
}

// Each of the six 3-byte slots after the count byte holds a temperature low byte, then a byte with
// the activity in its high nibble and the upper temperature bits in its low nibble, then the time
// in 10-minute steps. For example, 27 = 39 = 6*6+3 gives 06:30, and d7 = 215 gives 21.5 degrees.
void TestConversions::scheduleDecode()
{
    // 06:30 activity 5 at 21.5 degrees, 22:00 activity 2, 00:10 (time byte 145:
    // hour 24 is ignored) activity 3 whose temperature bits are not a
    // temperature. Listed out of order: the schedule sorts them.
    const Bytes raw = bytes("03 d7 50 27 00 20 84 d7 30 91 00 00 00 00 00 00 00 00 00");
    DaySchedule day;
    // This set point is not among the three expected afterwards, so decode replaces the schedule's
    // contents.
    day.addSetPoint(SetPoint(1, 0, 1, 10.0f));
    ScheduleConversion(1, 0x3431, 1, nullptr, nullptr, nullptr).decode(day, raw);

    QCOMPARE(day.getNumberOfSetPoints(), 3);
    const SetPoint &first = day.getSetPoint(0);
    QCOMPARE(first.getHour(), 0);
    QCOMPARE(first.getMinute(), 10);
    QCOMPARE(first.getActivity(), 3);
    QCOMPARE(first.getTemperatureTenths(), SetPoint::kNoTemperatureTenths);
    QCOMPARE(day.getSetPoint(1), SetPoint(6, 30, 5, 21.5f));
    QCOMPARE(day.getSetPoint(1).getTemperatureTenths(), 215);
    // In these decodes only the activity-5 slot keeps its temperature. The expected set points use
    // -1000.0f for a set point without one.
    QCOMPARE(day.getSetPoint(2), SetPoint(22, 0, 2, -1000.0f));
}

void TestConversions::scheduleCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("setPoints");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("six") << 6 << 6;
    // Counts above six read only the six slots, and a count of zero leaves the schedule empty.
    QTest::newRow("nine reads the six slots") << 9 << 6;
    QTest::newRow("255") << 255 << 6;
}

void TestConversions::scheduleCount()
{
    QFETCH(int, count);
    QFETCH(int, setPoints);
    // Slot i at (i + 1) hours, activity i + 6 (none of them carries a
    // temperature).
    Bytes raw(19, 0);
    raw[0] = uint8_t(count);
    for (int i = 0; i < 6; ++i) {
        // Activity (i + 6) in the high nibble with zero temperature bits. The next byte, (i + 1) *
        // 6 steps of 10 minutes, is i + 1 hours.
        raw[2 + 3 * i] = uint8_t((i + 6) << 4);
        raw[3 + 3 * i] = uint8_t((i + 1) * 6);
    }
    DaySchedule day;
    // The 23:50 set point does not appear in any expected result, even for a count of zero.
    day.addSetPoint(SetPoint(23, 50, 1, 10.0f));
    ScheduleConversion(1, 0x3431, 1, nullptr, nullptr, nullptr).decode(day, raw);
    QCOMPARE(day.getNumberOfSetPoints(), setPoints);
    for (int i = 0; i < setPoints; ++i)
        QCOMPARE(day.getSetPoint(i), SetPoint(i + 1, 0, i + 6, -1000.0f));
}

void TestConversions::scheduleEncode()
{
    ScheduleConversion conversion(1, 0x3431, 1, nullptr, nullptr, nullptr);
    DaySchedule day;
    day.addSetPoint(SetPoint(22, 0, 2, -1000.0f));
    day.addSetPoint(SetPoint(6, 30, 5, 21.5f));
    Bytes raw;
    conversion.encode(raw, day);
    // Encoding sorts by time and writes the count. Unused slots come out zero when the output
    // starts empty: 6:30 activity 5 at 215 tenths gives d7 50 27.
    QCOMPARE(spacedHex(raw), QByteArray("02 d7 50 27 00 20 84 00 00 00 00 00 00 00 00 00 00 00 00"));

    // Activity -1 goes out as 15, a negative temperature as 0, the minutes are
    // cut to 10-minute steps; the temperature travels for every activity. The
    // slots after the last set point keep what the output held.
    day.clear();
    // 7:59 becomes time byte 2f = 47 = 7*6+5, that is 07:50. Activity -1 becomes nibble f, and
    // -5.0 becomes temperature 0. 20.0 degrees becomes c8 = 200 tenths.
    day.addSetPoint(SetPoint(7, 59, -1, -5.0f));
    day.addSetPoint(SetPoint(8, 0, 1, 20.0f));
    raw = Bytes(25, 0xEE);
    conversion.encode(raw, day);
    QCOMPARE(spacedHex(raw), QByteArray("02 00 f0 2f c8 10 30 ee ee ee ee ee ee ee ee ee ee ee ee"));

    DaySchedule back;
    raw[0] = 0x02;
    conversion.decode(back, raw);
    QCOMPARE(back.getSetPoint(0), SetPoint(7, 50, 15, -1000.0f));
    QCOMPARE(back.getSetPoint(1), SetPoint(8, 0, 1, -1000.0f));
}

void TestConversions::scheduleWrongLength()
{
    ScheduleConversion conversion(1, 0x3431, 1, nullptr, nullptr, nullptr);
    DaySchedule day;
    day.addSetPoint(SetPoint(6, 0, 1, 20.0f));
    const DaySchedule before = day;
    // Only exactly 19 bytes decode. 0, 18 or 20 bytes leave the schedule as it was.
    for (int size : {0, 18, 20}) {
        Bytes raw(size_t(size), 0);
        conversion.decode(day, raw);
        QCOMPARE(day, before);
    }
}

void TestConversions::errorParameters()
{
    KvoErrorParamConversion plain(1, 0x5000, 0, nullptr, nullptr, nullptr);
    KvoErrorParam param;
    // The plain form is exactly two bytes. The one- and three-byte decodes that follow leave the
    // parameter unchanged.
    plain.decode(param, bytes("12 34"));
    QCOMPARE(param.byte0, uint16_t(0x12));
    QCOMPARE(param.byte1, uint16_t(0x34));
    plain.decode(param, bytes("56"));
    plain.decode(param, bytes("56 78 9a"));
    QCOMPARE(param.byte0, uint16_t(0x12));
    QCOMPARE(param.byte1, uint16_t(0x34));
    param.byte0 = 0x1ab; // only the low byte travels
    param.byte1 = 0x2cd;
    // Encode resizes the 5-byte output to two bytes.
    Bytes raw(5, 0xFF);
    plain.encode(raw, param);
    QCOMPARE(spacedHex(raw), QByteArray("ab cd"));

    KvoCustomErrorParamConversion custom(1, 0x5001, 0, nullptr, nullptr, nullptr);
    KvoCustomErrorParam customParam;
    // The custom form is exactly four bytes: two single bytes, then a little-endian word (03 04
    // gives 0x0403). Three or five bytes leave it unchanged.
    custom.decode(customParam, bytes("01 02 03 04"));
    QCOMPARE(customParam.byte0, uint8_t(1));
    QCOMPARE(customParam.byte1, uint8_t(2));
    QCOMPARE(customParam.word, uint16_t(0x403));
    raw.clear();
    custom.encode(raw, customParam);
    QCOMPARE(spacedHex(raw), QByteArray("01 02 03 04"));
    custom.decode(customParam, bytes("09 09 09"));
    custom.decode(customParam, bytes("09 09 09 09 09"));
    QCOMPARE(customParam.word, uint16_t(0x403));
}

void TestConversions::strings()
{
    QString text = QStringLiteral("old");
    // Decoding stops at the first NUL byte and reads UTF-8. An empty input empties the string.
    StringConversion::fromBytes(text, std::string("abc\0d", 5));
    QCOMPARE(text, QStringLiteral("abc"));
    StringConversion::fromBytes(text, std::string("Stra\xc3\x9f"
                                                  "e"));
    QCOMPARE(text, QStringLiteral("Stra\u00dfe"));
    StringConversion::fromBytes(text, std::string());
    QVERIFY(text.isEmpty());

    std::string raw = "previous";
    // Encoding writes UTF-8, replaces the previous contents and stops at an embedded QChar(0).
    StringConversion::toBytes(raw, QStringLiteral("\u00c9t\u00e9"));
    QCOMPARE(raw, std::string("\xc3\x89t\xc3\xa9"));
    StringConversion::toBytes(raw, QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    QCOMPARE(raw, std::string("ab"));
}

TAVRINO_TEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
