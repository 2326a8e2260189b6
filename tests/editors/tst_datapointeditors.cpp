/*
 * Tests the datapoint editor models over a zone function unit on a datapoint bench. Each test puts
 * raw bytes or properties on the fake bus, opens an editor with onEntry and checks what it reads,
 * which row it marks and what bytes it writes. The bench is set up and the zone rebuilt for every
 * test; the sample dictionary is opened once, and the enumeration test that swaps in its own
 * fixture dictionary loads the sample again at its end. Editors are also given a null datapoint to
 * check what they log and that nothing is written. makersRefuseOtherKinds then checks the editor
 * factory by name: the page each editor opens and which datapoint kinds it refuses.
 */
#include "app/editorfactory.h"
#include "app/menuitemrepresentation.h"
#include "app/screen.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/imetadatapointstructure.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointstructure.h"
#include "editors/editorscreenmodels.h"
#include "editors/enuminputdatamodel.h"
#include "editors/structureinputdatamodel.h"
#include "editors/textinputdatamodel.h"
#include "editors/timeofdaydatamodel.h"
#include "editors/timestampinputdatamodel.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "fixedlocaltime.h"
#include "kvodates.h"
#include "logcapture.h"
#include "rawnumbers.h"
#include "dialpositions.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr uint16_t ZoneName = 0x340F;        // text of 16 bytes
constexpr uint16_t ZoneIcon = 0x3463;        // enumeration "ZoneIconType", 1 to 13
constexpr uint16_t LinkedRoomUnit = 0x3464;  // structure "ZoneLinkedRoomUnit"
constexpr uint16_t HolidayStart = 0x3421;    // timestamp
constexpr uint16_t WholeNumber = 0x342A;     // U8, gain 1 (days)
constexpr uint16_t BurnerStatus = 0x5E00;    // structure: enumeration, %, °C in tenths

// Log texts counted by the null-datapoint tests; they must match the editors' messages exactly.
const QString NotEnum = QStringLiteral("Invalid MetaDataPoint, not of enum type");
const QString NotNumeric = QStringLiteral("Invalid MetaDataPoint, not of numeric type");
const QString NotStructure = QStringLiteral("Invalid MetaDataPoint, not of structure type");

// An enumeration of values 0 to 5 where 2 and 3 carry the same text, at the
// zone icon's index.
const char FixtureDictionary[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration>
  <MetaDataPoints>
    <MetaDataPointEnum Index="0x3463" SubIndex="0x0" Name="FIXTURE" FriendlyName="Fixture" Description="Fixture" Class="Parameter" EnumName="Fixture"/>
  </MetaDataPoints>
  <Enums>
    <Enum Name="Fixture" OutsideMinDescription="" OutsideMaxDescription="">
      <EnumValue Value="0" Description="Zero"/>
      <EnumValue Value="1" Description="One"/>
      <EnumValue Value="2" Description="Same"/>
      <EnumValue Value="3" Description="Same"/>
      <EnumValue Value="4" Description="Four"/>
      <EnumValue Value="5" Description="Five"/>
    </Enum>
  </Enums>
</Configuration>
)";

// Builds a picture's resource path: image("selected", "Bedroom") gives
// qrc:/resources/images/selected/Bedroom.png.
QString image(const char *variant, const char *name)
{
    return QStringLiteral("qrc:/resources/images/%1/%2.png").arg(QLatin1String(variant), QLatin1String(name));
}

} // namespace

// The editors of enumerations, zone icons, texts, timestamps, times of day
// and structures: what they read on entry, what they write, and how they
// take a datapoint of the wrong kind.
class TestDatapointEditors : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void enumListsTheDeviceRangeAndMarksTheFirstText();
    void enumUnreadableValueMarksNothing();
    void enumSelectWritesTheText();
    void enumWithoutDataPointLogsTwice();
    void zoneIconsFollowTheValues();

    void textEntryReadsTextAndSize();
    void textFitsTheSize_data();
    void textFitsTheSize();
    void textWriteIsCut();
    void textWithoutDataPoint();

    void timestampEntry_data();
    void timestampEntry();
    void timestampWrite_data();
    void timestampWrite();

    void timeOfDayNumeric_data();
    void timeOfDayNumeric();
    void timeLeft_data();
    void timeLeft();
    void timeLeftWritesTheEnd();
    void timeOfDayWithoutDataPoint();

    void structureRows();
    void linkedRoomUnitAddress_data();
    void linkedRoomUnitAddress();
    void structureWrongKind();

    void makersRefuseOtherKinds();

private:
    // Looks the datapoint up on the zone with sub index -1 and casts it, so a datapoint of another
    // kind comes back as null.
    template <class Kind> Kind *zoneDataPoint(uint16_t index)
    {
        return dynamic_cast<Kind *>(m_zone->getMetaDataPoint(index, -1));
    }
    void setTimestamp(IMetaDataPointTimestamp *dataPoint, const KVODate &value);

    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_zone;
};

void TestDatapointEditors::initTestCase()
{
    QVERIFY(openSampleDictionary());
    // Runs once, before makersRefuseOtherKinds looks editors up by name through EditorFactory.
    registerEditorScreenModels();
}

void TestDatapointEditors::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestDatapointEditors::init()
{
    m_bench.setUp();
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // The zone works at sub index 1, which is where the tests put their values on the bus.
    m_zone->ownSubIndex = Zone;
}

void TestDatapointEditors::cleanup()
{
    // The zone goes before the bench it was built on.
    m_zone.reset();
    m_bench.tearDown();
}

void TestDatapointEditors::setTimestamp(IMetaDataPointTimestamp *dataPoint, const KVODate &value)
{
    QVERIFY(dataPoint->setValue(value));
    // Clearing the records after the set means a test sees only the writes its editor makes.
    m_bench.bus.clearRecords();
}

// Range 1 to 3 of values 0 to 5: "One", "Same", "Same"; the device's 3
// ("Same") marks the first "Same".
void TestDatapointEditors::enumListsTheDeviceRangeAndMarksTheFirstText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(FixtureDictionary);
    file.close();
    // The fixture dictionary holds only for this test; the sample is loaded again at its end.
    ObjectDictionaryHelper::resetForTesting(path);

    const DatapointProperties range = rawProperties(ZoneIcon, 0, 1, 3, 1);
    auto enumeration = m_bench.makeFromDictionary<MetaDataPointEnum, ObdMetaDataPointEnum>(ZoneIcon, &range);
    QVERIFY(enumeration);
    m_bench.bus.setValue(1, ZoneIcon, 0, hex("03"));

    EnumInputDataModel model(enumeration.get(), QString(), QString());
    QSignalSpy lists(&model, &EnumInputDataModel::valueListChanged);
    model.onEntry();
    QCOMPARE(model.valueList(), QStringList({"One", "Same", "Same"}));
    QCOMPARE(model.currentIndex(), 1);
    model.onEntry();
    // A second entry with an unchanged list emits no second valueListChanged.
    QCOMPARE(lists.count(), 1);

    // The zone icon editor over the same list: 1 has a picture, the text of
    // 2 and 3 finds 2, and a range from 0 takes in a value without one.
    ZoneIconDataModel icons(enumeration.get(), QString(), QString());
    icons.onEntry();
    QCOMPARE(icons.iconList(), QStringList({image("unselected", "All_zone"), image("unselected", "Bedroom"),
                                            image("unselected", "Bedroom")}));
    const DatapointProperties fromZero = rawProperties(ZoneIcon, 0, 0, 1, 1);
    enumeration->setDatapointProperties(&fromZero);
    icons.onEntry();
    QCOMPARE(icons.valueList(), QStringList({"Zero", "One"}));
    QCOMPARE(icons.iconList(), QStringList({image("unselected", "CH_On"), image("unselected", "All_zone")}));
    QCOMPARE(icons.iconSelectedList(), QStringList({image("selected", "CH_On"), image("selected", "All_zone")}));

    // The datapoint built from the fixture is released before the sample dictionary replaces the
    // fixture.
    enumeration.reset();
    QVERIFY(loadSampleDictionary());
}

void TestDatapointEditors::enumUnreadableValueMarksNothing()
{
    m_zone->setProperties(ZoneIcon, Zone, rawProperties(ZoneIcon, Zone, 1, 13, 1));
    m_bench.bus.setValue(1, ZoneIcon, Zone, hex("03"));
    EnumInputDataModel model(zoneDataPoint<IMetaDataPointEnum>(ZoneIcon), QString(), QString());
    model.onEntry();
    // The range starts at 1, so value 3 is row 2.
    QCOMPARE(model.currentIndex(), 2);
    m_bench.bus.failAllReads = true;
    model.onEntry();
    QCOMPARE(model.valueList().size(), 13);
    // A failed read keeps the 13 rows taken from the range but marks none of them.
    QCOMPARE(model.currentIndex(), -1);
}

void TestDatapointEditors::enumSelectWritesTheText()
{
    m_zone->setProperties(ZoneIcon, Zone, rawProperties(ZoneIcon, Zone, 2, 4, 1));
    m_bench.bus.setValue(1, ZoneIcon, Zone, hex("03"));
    EnumInputDataModel model(zoneDataPoint<IMetaDataPointEnum>(ZoneIcon), QString(), QString());
    model.onEntry();
    QCOMPARE(model.valueList(), QStringList({"Bedroom", "Living room", "Study"}));
    // The title starts with the zone's name given when the zone was built.
    QCOMPARE(model.title(), QStringLiteral("Living room: Icon"));

    // A row maps back to a value by adding the start of the range: row 2 of a range from 2 writes
    // 4.
    model.setSelectedIndex(2);
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().value, hex("04"));
    // -1 (nothing marked, no dial step) takes the first entry.
    model.setSelectedIndex(-1);
    QCOMPARE(m_bench.bus.writes.last().value, hex("02"));
    // Beyond the list: nothing.
    model.setSelectedIndex(3);
    // Row 3 is past the three rows, so the write count stays at 2.
    QCOMPARE(m_bench.bus.writes.size(), 2);
}

void TestDatapointEditors::enumWithoutDataPointLogsTwice()
{
    LogCapture log;
    EnumInputDataModel model(nullptr, QString(), QString());
    model.onEntry();
    // A null datapoint logs once for each use: once on entry and once on selection.
    QCOMPARE(log.count(NotEnum), 1);
    model.setSelectedIndex(0);
    QCOMPARE(log.count(NotEnum), 2);
    QVERIFY(model.valueList().isEmpty());
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestDatapointEditors::zoneIconsFollowTheValues()
{
    m_zone->setProperties(ZoneIcon, Zone, rawProperties(ZoneIcon, Zone, 1, 13, 1));
    m_bench.bus.setValue(1, ZoneIcon, Zone, hex("0D"));
    ZoneIconDataModel model(zoneDataPoint<IMetaDataPointEnum>(ZoneIcon), QString(), QString());
    QSignalSpy icons(&model, &ZoneIconDataModel::iconListChanged);
    model.onEntry();
    // 0x0D is 13, the last value of a range from 1, so it is row 12.
    QCOMPARE(model.currentIndex(), 12);
    QCOMPARE(model.iconList().size(), 13);
    QCOMPARE(model.iconSelectedList().size(), 13);
    QCOMPARE(model.iconList().first(), image("unselected", "All_zone"));
    // Different values can share a picture: rows 8 and 11 both show DHW_v1.
    QCOMPARE(model.iconList().at(8), image("unselected", "DHW_v1"));
    QCOMPARE(model.iconList().at(11), image("unselected", "DHW_v1"));
    QCOMPARE(model.iconSelectedList().last(), image("selected", "Scheduling"));
    QCOMPARE(model.valueList().first(), QStringLiteral("All zones"));
    model.onEntry();
    // A second entry does not emit iconListChanged again.
    QCOMPARE(icons.count(), 1);
}

void TestDatapointEditors::textEntryReadsTextAndSize()
{
    DatapointProperties size = rawProperties(ZoneName, Zone, 0, 0, 0);
    size.maxLength = 11;
    m_zone->setProperties(ZoneName, Zone, size);
    // The spaces around the text and the terminating zero byte are dropped from the text shown.
    m_bench.bus.setValue(1, ZoneName, Zone, QByteArray("  Attic \0", 9));
    TextInputDataModel model(zoneDataPoint<IMetaDataPointString>(ZoneName), QString(), QString());
    model.onEntry();
    QCOMPARE(model.initialText(), QStringLiteral("Attic"));
    // The editor allows one byte less than the record's length, leaving room for the terminator,
    // so 11 gives 10.
    QCOMPARE(model.maxLength(), 10);
    QCOMPARE(model.numericOnly(), false);

    // No properties record: -1 - 1.
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler);
    m_zone->ownSubIndex = Zone;
    TextInputDataModel unlimited(zoneDataPoint<IMetaDataPointString>(ZoneName), QString(), QString());
    unlimited.onEntry();
    QCOMPARE(unlimited.maxLength(), -2);
}

void TestDatapointEditors::textFitsTheSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("written");

    const QString e = QStringLiteral("\u00e9");
    // Size counts bytes including the terminator, so size 11 leaves 10 UTF-8 bytes: "ab" takes 2,
    // and 8 zero characters fill the rest.
    QTest::newRow("two letters padded") << "ab" << 11 << QStringLiteral("ab") + QString(8, QChar(0));
    QTest::newRow("trimmed, then padded") << " ab " << 5 << QStringLiteral("ab") + QString(2, QChar(0));
    QTest::newRow("cut to the length") << "abcdefgh" << 5 << "abcd";
    // é takes 2 bytes in UTF-8, so 10 bytes hold 5 of the 9.
    QTest::newRow("nine two-byte letters keep five") << e.repeated(9) << 11 << e.repeated(5);
    // Size 5 leaves 4 bytes, and 3 é need 6, so 2 are kept with no zeros after them; padding is
    // added only when the whole text fits.
    QTest::newRow("padding goes first") << e.repeated(3) << 5 << e.repeated(2);
    const QString pair = QStringLiteral("\U0001F600");
    // The emoji is a surrogate pair taking 4 UTF-8 bytes, so "a" plus the emoji is 5 bytes,
    // exactly what size 6 allows.
    QTest::newRow("a four-byte letter fits") << QStringLiteral("a") + pair << 6 << QStringLiteral("a") + pair;
    // The cut never splits the pair: "ab" plus 4 bytes is more than the 4 allowed, so the whole
    // pair is dropped.
    QTest::newRow("a four-byte letter goes whole") << QStringLiteral("ab") + pair << 5 << "ab";
    QTest::newRow("the cut keeps no half of it") << QStringLiteral("abc") + pair << 5 << "abc";
    // A size of -1 or 1 leaves the text as given, spaces included.
    QTest::newRow("no record: untouched") << " ab " << -1 << " ab ";
    QTest::newRow("size 1: untouched") << " ab " << 1 << " ab ";
}

void TestDatapointEditors::textFitsTheSize()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QString, written);
    const QString fitted = TextInputDataModel::fitToSize(text, size);
    QCOMPARE(fitted, written);
    // The byte check applies only where a limit exists, that is above 1.
    if (size > 1)
        QVERIFY(fitted.toUtf8().size() <= size - 1);
}

void TestDatapointEditors::textWriteIsCut()
{
    DatapointProperties size = rawProperties(ZoneName, Zone, 0, 0, 0);
    size.maxLength = 11;
    m_zone->setProperties(ZoneName, Zone, size);
    TextInputDataModel model(zoneDataPoint<IMetaDataPointString>(ZoneName), QString(), QString());
    model.onEntry();
    // Nine é need 18 bytes and the limit of 10 keeps five, so the single write starts with their
    // 10 bytes and stays within the record's 11.
    model.setText(QStringLiteral("\u00e9").repeated(9));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QVERIFY(m_bench.bus.writes.last().value.startsWith(QStringLiteral("\u00e9").repeated(5).toUtf8()));
    QVERIFY(m_bench.bus.writes.last().value.size() <= 11);
}

void TestDatapointEditors::textWithoutDataPoint()
{
    LogCapture log;
    TextInputDataModel model(nullptr, QString(), QString());
    model.onEntry();
    model.setText(QStringLiteral("Attic"));
    QCOMPARE(model.initialText(), QString());
    QCOMPARE(model.maxLength(), 0);
    QVERIFY(m_bench.bus.writes.isEmpty());
    // Unlike the enumeration editor, a null datapoint here logs no invalid-datapoint message, and
    // the length is 0 rather than -2.
    QVERIFY(log.lines().filter(QStringLiteral("Invalid MetaDataPoint")).isEmpty());
}

void TestDatapointEditors::timestampEntry_data()
{
    QTest::addColumn<KVODate>("value");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QDateTime>("shown");

    const QDateTime now(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::LocalTime);
    QTest::newRow("a value") << kvoDate(2009, 5, 3, 10, 20) << false
                             << QDateTime(QDate(2009, 5, 3), QTime(10, 20), Qt::LocalTime);
    QTest::newRow("not set: now") << KVODate() << false << now;
    // An unset value and a failed read both open at the clock's fixed now.
    QTest::newRow("unreadable: now") << kvoDate(2020, 1, 1) << true << now;
}

void TestDatapointEditors::timestampEntry()
{
    QFETCH(KVODate, value);
    QFETCH(bool, readFails);
    QFETCH(QDateTime, shown);

    FixedLocalTime clock(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::LocalTime));
    auto *holiday = zoneDataPoint<IMetaDataPointTimestamp>(HolidayStart);
    setTimestamp(holiday, value);
    m_bench.bus.failAllReads = readFails;
    TimestampInputDataModel model(holiday, QString(), QString());
    // Nothing is read before onEntry, so the timestamp starts out invalid.
    QVERIFY(!model.timestamp().isValid());
    model.onEntry();
    QCOMPARE(model.timestamp(), shown);
}

void TestDatapointEditors::timestampWrite_data()
{
    QTest::addColumn<QVariantMap>("barrels");
    QTest::addColumn<KVODate>("written");

    QTest::newRow("last minute of 2017") << positions(7, 11, 30, 23, 59) << kvoDate(2017, 12, 31, 23, 59);
    // A day past the end of the month is clamped: 31 February 2025 writes the 28th, and in the
    // leap year 2024 the 29th.
    QTest::newRow("31 February 2025") << positions(15, 1, 30, 8, 0) << kvoDate(2025, 2, 28, 8, 0);
    QTest::newRow("29 February 2024") << positions(14, 1, 28, 8, 0) << kvoDate(2024, 2, 29, 8, 0);
    // The hour is missing and the minute is not a number; both fall back to zero, giving midnight
    // on 1 January 2026.
    QVariantMap missing = positions(16, 0, 0, 0, 0);
    missing.remove(QStringLiteral("hour"));
    missing.insert(QStringLiteral("minute"), QStringLiteral("x"));
    QTest::newRow("missing and not a number") << missing << kvoDate(2026, 1, 1, 0, 0);
}

void TestDatapointEditors::timestampWrite()
{
    QFETCH(QVariantMap, barrels);
    QFETCH(KVODate, written);
    auto *holiday = zoneDataPoint<IMetaDataPointTimestamp>(HolidayStart);
    TimestampInputDataModel model(holiday, QString(), QString());
    model.setNewTimestamp(barrels);
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(holiday->getValue(nullptr, 0), written);

    // Without a datapoint nothing is written.
    TimestampInputDataModel none(nullptr, QString(), QString());
    none.onEntry();
    none.setNewTimestamp(barrels);
    QVERIFY(!none.timestamp().isValid());
    QCOMPARE(m_bench.bus.writes.size(), 1);
}

void TestDatapointEditors::timeOfDayNumeric_data()
{
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");

    // The value counts tens of minutes: 14 is 140 minutes, 02:20, and 143 is 1430 minutes, 23:50.
    QTest::newRow("14 tens: 02:20") << 14 << 2 << 20;
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("143 tens: 23:50") << 143 << 23 << 50;
    // 144 would be 24:00, past the last entry of the day, so it shows 23:50; larger values show
    // the same.
    QTest::newRow("24 hours: the last entry") << 144 << 23 << 50;
    QTest::newRow("far beyond") << 250 << 23 << 50;
}

void TestDatapointEditors::timeOfDayNumeric()
{
    QFETCH(int, tens);
    QFETCH(int, hour);
    QFETCH(int, minute);
    m_bench.bus.setValue(1, WholeNumber, Zone, QByteArray(1, char(tens)));
    TimeOfDayDataModel model(zoneDataPoint<IMetaDataPointNumeric>(WholeNumber), QString(), QString());
    model.onEntry();
    QCOMPARE(model.hour(), hour);
    QCOMPARE(model.minute(), minute);

    model.setNewTimeOfDay(7, 30);
    // 7:30 is 450 minutes, which is 45 tens, 0x2D.
    QCOMPARE(m_bench.bus.writes.last().value, hex("2D"));
    model.setNewTimeOfDay(2, 25);
    // 2:25 is 145 minutes; the half ten is dropped, giving 14, 0x0E.
    QCOMPARE(m_bench.bus.writes.last().value, hex("0E"));
}

void TestDatapointEditors::timeLeft_data()
{
    QTest::addColumn<KVODate>("end");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");

    // Now is 2026-03-14 10:00:30.
    QTest::newRow("1:55 and some seconds: 02:00") << kvoDate(2026, 3, 14, 11, 56) << 2 << 0;
    QTest::newRow("3:41 ahead") << kvoDate(2026, 3, 14, 13, 42) << 3 << 41;
    // More than a day ahead and 23:55 ahead both cap at 23:50, the last entry; 22:55:30 ahead
    // shows 23:00.
    QTest::newRow("two days ahead") << kvoDate(2026, 3, 16, 10, 0) << 23 << 50;
    QTest::newRow("23:55 ahead: 23:50, not 24:00") << kvoDate(2026, 3, 15, 9, 56) << 23 << 50;
    QTest::newRow("22:55 ahead: 23:00") << kvoDate(2026, 3, 15, 8, 56) << 23 << 0;
    // An end already past, or one never set, shows 00:00.
    QTest::newRow("passed") << kvoDate(2026, 3, 14, 9, 0) << 0 << 0;
    QTest::newRow("not set") << KVODate() << 0 << 0;
}

void TestDatapointEditors::timeLeft()
{
    QFETCH(KVODate, end);
    QFETCH(int, hour);
    QFETCH(int, minute);
    FixedLocalTime clock(QDateTime(QDate(2026, 3, 14), QTime(10, 0, 30), Qt::LocalTime));
    auto *endOfChange = zoneDataPoint<IMetaDataPointTimestamp>(HolidayStart);
    setTimestamp(endOfChange, end);
    TimeOfDayTimeStampDataModel model(endOfChange, QString(), QString());
    model.onEntry();
    QCOMPARE(model.hour(), hour);
    QCOMPARE(model.minute(), minute);
}

void TestDatapointEditors::timeLeftWritesTheEnd()
{
    FixedLocalTime clock(QDateTime(QDate(2026, 3, 14), QTime(10, 0, 30), Qt::LocalTime));
    auto *endOfChange = zoneDataPoint<IMetaDataPointTimestamp>(HolidayStart);
    TimeOfDayTimeStampDataModel model(endOfChange, QString(), QString());
    model.setNewTimeOfDay(1, 30);
    // The end is counted from now: 10:00:30 plus 1:30 is 11:30:30, stored as 11:31:00 with zero
    // seconds.
    QCOMPARE(endOfChange->getValue(nullptr, 0), kvoDate(2026, 3, 14, 11, 31, 0));
    // Across midnight.
    model.setNewTimeOfDay(23, 50);
    // 10:00:30 plus 23:50 passes midnight to 09:50:30 on the 15th, stored as 09:51:00.
    QCOMPARE(endOfChange->getValue(nullptr, 0), kvoDate(2026, 3, 15, 9, 51, 0));
}

void TestDatapointEditors::timeOfDayWithoutDataPoint()
{
    LogCapture log;
    TimeOfDayDataModel numeric(nullptr, QString(), QString());
    numeric.setHour(5);
    numeric.onEntry();
    numeric.setNewTimeOfDay(1, 0);
    TimeOfDayTimeStampDataModel timeLeft(nullptr, QString(), QString());
    timeLeft.onEntry();
    timeLeft.setNewTimeOfDay(1, 0);
    // Across both null models and all six calls, the not-numeric message is logged exactly twice.
    QCOMPARE(log.count(NotNumeric), 2);
    QCOMPARE(timeLeft.hour(), 0);
    QVERIFY(m_bench.bus.writes.isEmpty());

    // A failed read opens at 00:00.
    m_bench.bus.setValue(1, WholeNumber, Zone, hex("0E"));
    TimeOfDayDataModel model(zoneDataPoint<IMetaDataPointNumeric>(WholeNumber), QString(), QString());
    model.onEntry();
    QCOMPARE(model.hour(), 2);
    m_bench.bus.failAllReads = true;
    model.onEntry();
    // 0x0E is 14 tens, 02:20; the failed second read resets hour and minute to zero instead of
    // keeping 02:20.
    QCOMPARE(model.hour(), 0);
    QCOMPARE(model.minute(), 0);
}

// Burner status: state (enumeration, 4 bits), modulation (%), flow
// temperature (tenths of °C).
void TestDatapointEditors::structureRows()
{
    auto status = m_bench.makeFromDictionary<MetaDataPointStructure, ObdMetaDataPointStructure>(BurnerStatus);
    QVERIFY(status);
    // State 9 (no text), modulation 40, 21.3 °C.
    m_bench.bus.setValue(1, BurnerStatus, 0, hex("09 28 D5 00"));
    StructureInputDataModel model(status.get(), QStringLiteral("Burner"), QString());
    LogCapture log;
    model.onEntry();
    QCOMPARE(model.menuItems().size(), 3);
    auto *state = qobject_cast<MenuItemRepresentation *>(model.menuItems().at(0));
    auto *temperature = qobject_cast<MenuItemRepresentation *>(model.menuItems().at(2));
    // State 9 has no text, so its number is shown, and the log gives the number as its label.
    QCOMPARE(state->value(), QStringLiteral("9"));
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(model.menuItems().at(1))->value(), QStringLiteral("40 %"));
    // The 21.3 °C in the bytes is shown without its tenth, as 21 °C.
    QCOMPARE(temperature->value(), QStringLiteral("21 °C"));
    QCOMPARE(temperature->name(), QStringLiteral("Flow temp."));
    // Structure rows are read-only, both by item type and by readOnly().
    QCOMPARE(temperature->itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
    QVERIFY(temperature->readOnly());
    QVERIFY(log.contains(QStringLiteral("enum field at offset 0 has value 9 and label 9")));
    QVERIFY(log.contains(QStringLiteral("datapoint contains valid structure with name BurnerStatus")));

    // A known state shows its text; a second entry leaves no row of the first.
    m_bench.bus.setValue(1, BurnerStatus, 0, hex("02 28 D5 00"));
    // The spy is made after the first entry, so it counts only signals from the second entry.
    QSignalSpy published(&model, &DataModel::menuItemsChanged);
    QPointer<QObject> oldRow = state;
    model.onEntry();
    QCOMPARE(model.menuItems().size(), 3);
    QVERIFY(!model.menuItems().contains(oldRow.data()));
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(model.menuItems().at(0))->value(), QStringLiteral("Burning"));
    // The second entry alone emits menuItemsChanged two or more times.
    QVERIFY(published.count() >= 2);
    // The old rows are freed by deferred deletion; delivering those events destroys the first
    // entry's row, and the guarded pointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldRow.isNull());

    // The periodic refresh leaves the rows alone; nothing is ever written.
    const QList<QObject *> rows = model.menuItems();
    // updateModelContent keeps the same row objects, unlike onEntry, which builds new ones.
    model.updateModelContent();
    QCOMPARE(model.menuItems(), rows);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestDatapointEditors::linkedRoomUnitAddress_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // Bytes come least significant first; b3 and b2 are shown in decimal, padded to two digits,
    // and b1 and b0 in hex: 34 12 05 07 gives 07 05 34 12.
    QTest::newRow("b3 7, b2 5, b1 0x12, b0 0x34") << hex("34 12 05 07") << "07053412";
    QTest::newRow("zero") << hex("00 00 00 00") << "00000000";
    // 0xFF takes three digits in decimal, so the highest address is ten characters long.
    QTest::newRow("highest") << hex("FF FF FF FF") << "255255ffff";
}

void TestDatapointEditors::linkedRoomUnitAddress()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    m_bench.bus.setValue(1, LinkedRoomUnit, Zone, bytes);
    StructureInputDataModel model(zoneDataPoint<IMetaDataPointStructure>(LinkedRoomUnit), QString(), QString());
    model.onEntry();
    QCOMPARE(model.menuItems().size(), 1);
    auto *row = qobject_cast<MenuItemRepresentation *>(model.menuItems().first());
    QCOMPARE(row->value(), shown);
    QCOMPARE(row->name(), QStringLiteral("Address"));
}

void TestDatapointEditors::structureWrongKind()
{
    LogCapture log;
    StructureInputDataModel model(nullptr, QString(), QString());
    model.onEntry();
    // A null datapoint logs once on entry and builds no rows.
    QCOMPARE(log.count(NotStructure), 1);
    QVERIFY(model.menuItems().isEmpty());
}

void TestDatapointEditors::makersRefuseOtherKinds()
{
    struct Case
    {
        const char *editor;
        uint16_t accepted;
        const char *page;
        bool opensWithoutDatapoint; // the zone icon and text rows open theirs so
    };
    const Case cases[] = {
        {"EnumInputDataModel", ZoneIcon, "EnumParameterScreen", false},
        {"ZoneIconDataModel", ZoneIcon, "EnumParameterScreen", true},
        {"TextInputDataModel", ZoneName, "TextInputScreen", true},
        {"TimestampInputDataModel", HolidayStart, "SetTimestampScreen", false},
        {"TimeOfDayDataModel", WholeNumber, "TimeOfDayScreen", false},
        {"TimeOfDayTimeStampDataModel", HolidayStart, "TimeOfDayScreen", false},
        {"StructureInputDataModel", LinkedRoomUnit, "ListViewMenu", false},
    };
    EditorFactory &factory = EditorFactory::instance();
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.editor);
        // An accepted datapoint gives a screen on the editor's own QML page.
        std::unique_ptr<Screen> screen = factory.create(name, m_zone->getMetaDataPoint(c.accepted, -1));
        QVERIFY2(screen, c.editor);
        QCOMPARE(screen->qmlName(), QString::fromLatin1(c.page));
        // Each editor is offered a kind it does not take: the whole number datapoint, or the zone
        // name text for TimeOfDayDataModel, which does take the whole number.
        const uint16_t otherKind = c.accepted == WholeNumber ? ZoneName : WholeNumber;
        QVERIFY2(!factory.create(name, m_zone->getMetaDataPoint(otherKind, -1)), c.editor);
        std::unique_ptr<Screen> withoutDatapoint = factory.create(name, nullptr);
        // Only the zone icon and text editors open with a null datapoint, and then still on their
        // own page.
        QVERIFY2(bool(withoutDatapoint) == c.opensWithoutDatapoint, c.editor);
        if (withoutDatapoint)
            QCOMPARE(withoutDatapoint->qmlName(), QString::fromLatin1(c.page));
    }
    std::unique_ptr<Screen> zoneIcon = factory.create(QStringLiteral("ZoneIconDataModel"),
                                                      m_zone->getMetaDataPoint(ZoneIcon, -1));
    // The zone icon maker builds the zone icon model itself, not a plain enumeration model.
    QVERIFY(dynamic_cast<ZoneIconDataModel *>(zoneIcon->dataModel().get()));
}

TAVRINO_TEST_MAIN(TestDatapointEditors)
#include "tst_datapointeditors.moc"
