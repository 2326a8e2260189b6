/*
 * Checks the holiday data model against a fake installation. The fixture gives it units on fake
 * nodes, a bus whose values, failed reads and failed writes the tests set, a fixed clock, a
 * navigation probe, and editors that only record what they are asked. The model comes in two
 * forms: all zones, with the first zone as reference, and one unit. Tests write raw values with
 * setDate and tenths and show the model. They then select a row and let navigation confirm or go
 * back. Last, they read the bus back, count writes per unit and read the rows' properties. The
 * object dictionary is loaded once for the run, and the other fakes are built and torn down per
 * test.
 */
#include "app/holidaydatamodel.h"

#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/inode.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fixedlocaltime.h"
#include "foundation/makeunique.h"
#include "kvodates.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "recordingeditors.h"
#include "system/functionunit.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Dictionary indexes used on the fake bus; a unit's value is addressed with its node id and its
// own sub-index.
constexpr uint16_t SetPoint = 0x340A;
constexpr uint16_t ZoneStart = 0x3421;
constexpr uint16_t ZoneEnd = 0x3422;
constexpr uint16_t HotWaterStart = 0x365E;
constexpr uint16_t HotWaterEnd = 0x365F;

// A default date: written to the bus it reads back as not set, and rows show it as NOT_SET.
const KVODate NotSet;

// Encodes a value as a little-endian 16-bit count of tenths. For example, 7.5 gives 75, bytes 0x4B
// 0x00, and -1.5 gives -15, stored as 0xFFF1, bytes 0xF1 0xFF.
QByteArray tenths(double value)
{
    const auto word = uint16_t(int16_t(qRound(value * 10)));
    QByteArray bytes;
    bytes.append(char(word & 0xFF)).append(char(word >> 8));
    return bytes;
}

// Reads a row's "value" property as text; row must lie within the model's rows.
QString valueOf(const DataModel &model, int row)
{
    return model.menuItems().at(row)->property("value").toString();
}

QString nameOf(const DataModel &model, int row)
{
    return model.menuItems().at(row)->property("name").toString();
}

} // namespace

// The holiday screen: its rows in both forms, the period shared by all
// units, what a confirmed edit puts in order and copies, and the reset.
class TestHolidayDataModel : public QObject
{
    Q_OBJECT

    static inline const QDateTime Now {QDate(2026, 12, 15), QTime(10, 0)};

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void withoutHolidayUnitsWarns();
    void commonTimestamp_data();
    void commonTimestamp();
    void allZonesRows();
    void oneUnitRows();
    void confirmedEditOrdersThePeriod_data();
    void confirmedEditOrdersThePeriod();
    void allZonesCopyAfterConfirm();
    void unreadablePeriodCopiesNothing();
    void unreadableSetPointIsNotCopied();
    void backRunsNothing();
    void reset_data();
    void reset();
    void selectOutsideTheList();

private:
    // Two zones with a set point (the first the reference), a zone with a
    // period only and a primary hot-water circuit, without holidays.
    void build();
    // Shows the model on "ListViewMenu" over the probe.
    void show(const std::shared_ptr<DataModel> &model);
    // Writes the date's timestamp bytes at the unit's own node and sub-index.
    void setDate(FunctionUnit *unit, uint16_t index, const KVODate &date);
    KVODate date(FunctionUnit *unit, uint16_t index) const;
    // Counts recorded writes at this unit's node, index and sub-index. The node check keeps hot
    // water, on its own node, apart from the zone with the same sub-index.
    int writesTo(FunctionUnit *unit, uint16_t index) const;
    // Narrowed to the byte width the bus addresses use.
    uint8_t sub(FunctionUnit *unit) const { return uint8_t(unit->getSubIndex()); }
    uint8_t nodeOf(FunctionUnit *unit) const { return unit->getNode()->getNodeId(); }

    // Fake installation with its bus, set up in init and torn down in cleanup.
    TileInstallation m_home;
    TileInstallation::TileNode *m_node = nullptr;
    // Filled by build; the living room is the all-zones reference.
    FunctionUnit *m_living = nullptr;
    FunctionUnit *m_bedroom = nullptr;
    FunctionUnit *m_hall = nullptr;
    FunctionUnit *m_hotWater = nullptr;
    // Holds local time at Now, which a confirmed end without start takes as its start.
    std::unique_ptr<FixedLocalTime> m_clock;
    // Reports the model on top and the notifications shown, each as one line of text.
    std::unique_ptr<NavigationProbe> m_probe;
    std::unique_ptr<RecordingEditors> m_recording;
    QList<RecordingEditors::Call> &editors() { return m_recording->calls; }
};

void TestHolidayDataModel::initTestCase()
{
    // Loaded once from the test data; cleanupTestCase resets it without a file.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/holiday.xml"));
}

void TestHolidayDataModel::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestHolidayDataModel::init()
{
    m_home.setUp();
    m_node = m_home.node(0, 1);
    m_clock = std::make_unique<FixedLocalTime>(Now);
    m_probe = std::make_unique<NavigationProbe>();
    // The editors come from their own layer; these note what they are asked.
    m_recording = std::make_unique<RecordingEditors>(QStringList {"TimestampInputDataModel", "NumericInputDataModel"});
}

void TestHolidayDataModel::cleanup()
{
    m_probe.reset();
    m_recording.reset();
    m_clock.reset();
    m_home.tearDown();
}

void TestHolidayDataModel::build()
{
    // The last argument is the sub-index; the set point writes below use 1 and 2 for the living
    // room and bedroom.
    m_living = m_home.unit(m_node, 0x0101, 0, 0x03, QStringLiteral("Living room"), 1);
    m_bedroom = m_home.unit(m_node, 0x0101, 0, 0x03, QStringLiteral("Bedroom"), 2);
    m_hall = m_home.unit(m_node, 0x0101, 0, 0x02, QStringLiteral("Hall"), 3);
    // On a node of its own: its sub-index is a zone's too.
    m_hotWater = m_home.unit(m_home.node(0, 2), 0x0140, 0, 0x07, QStringLiteral("Hot water"), 1);
    for (FunctionUnit *zone : {m_living, m_bedroom, m_hall}) {
        // Every period starts not set, so rows show NOT_SET unless a test writes a date.
        setDate(zone, ZoneStart, NotSet);
        setDate(zone, ZoneEnd, NotSet);
    }
    setDate(m_hotWater, HotWaterStart, NotSet);
    setDate(m_hotWater, HotWaterEnd, NotSet);
    // 6.0 for the living room and 8.0 for the bedroom; the hall has no set point.
    m_home.bus.setValue(0, 1, SetPoint, 1, tenths(6.0));
    m_home.bus.setValue(0, 1, SetPoint, 2, tenths(8.0));
    // Drops the setup's records so writesTo counts only what the model does afterwards.
    m_home.bus.clearRecords();
}

void TestHolidayDataModel::show(const std::shared_ptr<DataModel> &model)
{
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(model, QStringLiteral("ListViewMenu")), NavigationRequest(10, nullptr)));
    // Showing is synchronous: the probe sees the model on top right away.
    QCOMPARE(m_probe->topModel(), model);
}

void TestHolidayDataModel::setDate(FunctionUnit *unit, uint16_t index, const KVODate &date)
{
    m_home.bus.setValue(0, nodeOf(unit), index, sub(unit), timestampBytes(date));
}

KVODate TestHolidayDataModel::date(FunctionUnit *unit, uint16_t index) const
{
    return dateOfBytes(m_home.bus.value(0, nodeOf(unit), index, sub(unit)));
}

int TestHolidayDataModel::writesTo(FunctionUnit *unit, uint16_t index) const
{
    int count = 0;
    for (const FakeBusQuery::Write &write : m_home.bus.writes) {
        if (write.address.node == nodeOf(unit) && write.address.index == index && write.address.subIndex == sub(unit))
            ++count;
    }
    return count;
}

void TestHolidayDataModel::withoutHolidayUnitsWarns()
{
    // A zone without holiday datapoints and hot water of another kind.
    m_home.unit(m_node, 0x0101, 0, 0x05, QStringLiteral("Plain"), 1);
    m_home.unit(m_node, 0x0140, 0, 0x08, QStringLiteral("Other hot water"));
    auto model = std::make_shared<HolidayDataModel>();
    show(model);
    // No unit qualifies, so there are no rows and no unit, and one notification is shown. The
    // common start is not set either.
    QVERIFY(model->menuItems().isEmpty());
    QCOMPARE(model->holidayFunctionUnit(), nullptr);
    QCOMPARE(m_probe->notifications(), QStringList {QStringLiteral("1 HOLIDAY_NO_ZONES_NOTIFICATION 5000")});
    QCOMPARE(HolidayDataModel::getCommonHolidayStart(), NotSet);
}

void TestHolidayDataModel::commonTimestamp_data()
{
    QTest::addColumn<KVODate>("first");
    QTest::addColumn<KVODate>("second");
    QTest::addColumn<int>("failing"); // the zone whose read fails (1 or 2), 0 none
    QTest::addColumn<KVODate>("common");
    const KVODate x = kvoDate(2026, 12, 20, 8, 0);
    const KVODate y = kvoDate(2026, 12, 21, 8, 0);
    // The rows fix the rule by example. A not-set value before any set one is passed over, so (not
    // set, x) gives x. A not-set value after a set one, two different values or any failed read
    // all give not set.
    QTest::newRow("not set, then set") << NotSet << x << 0 << x;
    QTest::newRow("set, then not set") << x << NotSet << 0 << NotSet;
    QTest::newRow("the same") << x << x << 0 << x;
    QTest::newRow("two values") << x << y << 0 << NotSet;
    QTest::newRow("none set") << NotSet << NotSet << 0 << NotSet;
    QTest::newRow("first unreadable") << x << x << 1 << NotSet;
    QTest::newRow("second unreadable") << x << x << 2 << NotSet;
    QTest::newRow("unreadable after not set") << NotSet << x << 2 << NotSet;
}

void TestHolidayDataModel::commonTimestamp()
{
    QFETCH(KVODate, first);
    QFETCH(KVODate, second);
    QFETCH(int, failing);
    QFETCH(KVODate, common);
    // build is not called, so only these two zones are added here.
    FunctionUnit *zones[] = {m_home.unit(m_node, 0x0101, 0, 0x02, QStringLiteral("First"), 1),
                             m_home.unit(m_node, 0x0101, 0, 0x02, QStringLiteral("Second"), 2)};
    // The same pattern for the starts and the ends.
    for (uint16_t index : {ZoneStart, ZoneEnd}) {
        setDate(zones[0], index, first);
        setDate(zones[1], index, second);
        // failing names a zone by its 1-based number; both its start and end reads fail.
        if (failing)
            m_home.bus.failReadsOf(0, 1, index, sub(zones[failing - 1]));
    }
    QCOMPARE(HolidayDataModel::getCommonHolidayStart(), common);
    // The same pattern went to both indexes, so start and end share the expected result.
    QCOMPARE(HolidayDataModel::getCommonHolidayEnd(), common);
}

void TestHolidayDataModel::allZonesRows()
{
    build();
    const KVODate start = kvoDate(2026, 12, 20, 8, 0);
    const KVODate end = kvoDate(2027, 1, 3, 18, 0);
    for (FunctionUnit *zone : {m_living, m_bedroom, m_hall}) {
        setDate(zone, ZoneStart, start);
        setDate(zone, ZoneEnd, end);
    }
    setDate(m_hotWater, HotWaterStart, start);
    // The hot water's end differs: the ends have nothing in common.
    setDate(m_hotWater, HotWaterEnd, kvoDate(2027, 1, 2));

    auto model = std::make_shared<HolidayDataModel>();
    QCOMPARE(model->title(), QStringLiteral("HOLIDAY_MODE_TITLE"));
    QCOMPARE(model->description(), QStringLiteral("HOLIDAY_SET_ALL_ZONES_DESCRIPTION"));
    // The index set before showing is back at 0 once the screen is shown.
    model->setCurrentIndex(2);
    show(model);
    QCOMPARE(model->currentIndex(), 0);
    QCOMPARE(model->holidayFunctionUnit(), m_living);
    QCOMPARE(model->menuItems().size(), 4);
    const QStringList names {"HOLIDAY_START_DATE", "HOLIDAY_END_DATE", "HOLIDAY_SETPOINT_TEMP", "HOLIDAY_RESET_NAME"};
    for (int row = 0; row < names.size(); ++row) {
        QCOMPARE(nameOf(*model, row), names.at(row));
        QCOMPARE(model->menuItems().at(row)->parent(), model.get());
    }
    QCOMPARE(model->menuItems().at(3)->property("description").toString(),
             QStringLiteral("HOLIDAY_RESET_DURATION_DESCRIPTION"));
    // The start is shared by every unit, hot water included, so it shows. The end row shows
    // NOT_SET because hot water's end differs.
    QCOMPARE(valueOf(*model, 0), start.toLocalString());
    QCOMPARE(valueOf(*model, 1), QStringLiteral("NOT_SET"));
    // The reference's set point from build, shown with one decimal.
    QCOMPARE(valueOf(*model, 2), QStringLiteral("6.0 °C"));
    QVERIFY(m_probe->notifications().isEmpty());

    // The rows open their editors with their names as title and description.
    model->setSelectedIndex(0);
    model->setSelectedIndex(2);
    QCOMPARE(editors().size(), 2);
    QCOMPARE(editors().at(0).editor, QStringLiteral("TimestampInputDataModel"));
    QCOMPARE(editors().at(0).index, int(ZoneStart));
    QCOMPARE(editors().at(0).title, QStringLiteral("HOLIDAY_START_DATE"));
    QCOMPARE(editors().at(0).description, QStringLiteral("HOLIDAY_START_DATE"));
    QCOMPARE(editors().at(1).editor, QStringLiteral("NumericInputDataModel"));
    QCOMPARE(editors().at(1).index, int(SetPoint));
}

void TestHolidayDataModel::oneUnitRows()
{
    build();
    auto model = std::make_shared<HolidayDataModel>(m_hotWater);
    // The one-unit form puts the unit's name into the title and description.
    QCOMPARE(model->title(), QStringLiteral("Hot water: HOLIDAY_PROGRAM_TITLE"));
    QCOMPARE(model->description(), QStringLiteral("HOLIDAY_SET_FOR_DESCRIPTION Hot water"));
    show(model);
    QCOMPARE(model->holidayFunctionUnit(), m_hotWater);
    // No set point on hot water: start, end and the reset.
    QCOMPARE(model->menuItems().size(), 3);
    const ObjectDictionaryHelper &dictionary = *ObjectDictionaryHelper::getInstance();
    int row = 0;
    for (uint16_t index : {HotWaterStart, HotWaterEnd}) {
        // Rows are the unit's own datapoints, named by the dictionary. Unlike the all-zones rows,
        // they have no editor title.
        auto *entry = qobject_cast<MetaDataPointRepresentation *>(model->menuItems().at(row));
        QVERIFY(entry);
        QCOMPARE(entry->getMetaDataPoint()->getIndex(), index);
        QCOMPARE(entry->name(), dictionary.getDataPointName(index, 1, 1));
        QVERIFY(entry->editorTitle().isEmpty());
        QCOMPARE(entry->value(), QStringLiteral("NOT_SET"));
        ++row;
    }
    QCOMPARE(nameOf(*model, 2), QStringLiteral("HOLIDAY_RESET_NAME"));
}

void TestHolidayDataModel::confirmedEditOrdersThePeriod_data()
{
    QTest::addColumn<int>("row"); // 0 start, 1 end, 2 set point
    QTest::addColumn<KVODate>("start");
    QTest::addColumn<KVODate>("end");
    QTest::addColumn<KVODate>("orderedStart");
    QTest::addColumn<KVODate>("orderedEnd");
    const KVODate early = kvoDate(2026, 12, 18, 12, 0);
    const KVODate late = kvoDate(2026, 12, 20, 8, 30);
    const KVODate dayAfterLate = kvoDate(2026, 12, 21, 8, 30);
    const KVODate passed = kvoDate(2026, 12, 10, 9, 0);
    // Editing the start past the end, or with no end, moves the end to one day after the start;
    // from a month's last day that rolls into the next month.
    QTest::newRow("start after the end") << 0 << late << early << late << dayAfterLate;
    QTest::newRow("start without end") << 0 << late << NotSet << late << dayAfterLate;
    QTest::newRow("start at the end of a month")
        << 0 << kvoDate(2027, 2, 28, 7, 0) << early << kvoDate(2027, 2, 28, 7, 0) << kvoDate(2027, 3, 1, 7, 0);
    // Editing the end before the start moves the start onto the end.
    QTest::newRow("end before the start") << 1 << late << early << early << early;
    // With no start, an end after the clock's Now gets Now as its start, and a passed end gets
    // itself.
    QTest::newRow("end ahead without start") << 1 << NotSet << late << KVODate(Now) << late;
    QTest::newRow("end passed without start") << 1 << NotSet << passed << passed << passed;
    // A period already in order is left as written.
    QTest::newRow("in order") << 0 << early << late << early << late;
    // The set point's editor leaves a start without end: the start takes
    // the end's "not set".
    QTest::newRow("set point, start without end") << 2 << late << NotSet << NotSet << NotSet;
    QTest::newRow("start without end, start not edited") << 2 << NotSet << late << NotSet << late;
}

void TestHolidayDataModel::confirmedEditOrdersThePeriod()
{
    QFETCH(int, row);
    QFETCH(KVODate, start);
    QFETCH(KVODate, end);
    QFETCH(KVODate, orderedStart);
    QFETCH(KVODate, orderedEnd);
    build();
    auto model = std::make_shared<HolidayDataModel>(m_bedroom);
    show(model);
    // Rows 0 and 1 open the date editor and row 2 the set point editor, one request each.
    model->setSelectedIndex(row);
    QCOMPARE(editors().size(), 1);
    // What the editor wrote.
    setDate(m_bedroom, ZoneStart, start);
    setDate(m_bedroom, ZoneEnd, end);
    // Confirming returns to the holiday screen and puts the bedroom's period in order on the bus.
    NavigationManager::instance().confirmAndExit();
    QCOMPARE(m_probe->topModel(), model);
    QCOMPARE(date(m_bedroom, ZoneStart), orderedStart);
    QCOMPARE(date(m_bedroom, ZoneEnd), orderedEnd);
    // The rows show the ordered values read back after confirming.
    QCOMPARE(valueOf(*model, 0), orderedStart.toLocalString());
    QCOMPARE(valueOf(*model, 1), orderedEnd.toLocalString());
    // The one-unit form writes its unit only.
    for (FunctionUnit *other : {m_living, m_hall})
        QCOMPARE(writesTo(other, ZoneStart) + writesTo(other, ZoneEnd) + writesTo(other, SetPoint), 0);
    QCOMPARE(writesTo(m_hotWater, HotWaterStart) + writesTo(m_hotWater, HotWaterEnd), 0);
}

void TestHolidayDataModel::allZonesCopyAfterConfirm()
{
    build();
    // A zone that keeps no holiday is passed over: nothing failed there.
    FunctionUnit *plain = m_home.unit(m_node, 0x0101, 0, 0x05, QStringLiteral("Plain"), 4);
    // An old holiday elsewhere is overwritten.
    setDate(m_hall, ZoneStart, kvoDate(2026, 8, 1));
    setDate(m_hall, ZoneEnd, kvoDate(2026, 8, 15));
    auto model = std::make_shared<HolidayDataModel>();
    show(model);
    const KVODate end = kvoDate(2026, 12, 24, 18, 0);
    // Edits the end row while the living room's start is still not set.
    model->setSelectedIndex(1);
    setDate(m_living, ZoneEnd, end);
    m_home.bus.setValue(0, 1, SetPoint, 1, tenths(7.5));
    LogCapture log;
    // The end lies after Now and there is no start, so Now becomes the start. The period and set
    // point are then copied from the living room.
    NavigationManager::instance().confirmAndExit();
    QCOMPARE(log.linesContaining(QStringLiteral("ERROR")), QStringList());
    QCOMPARE(writesTo(plain, ZoneStart) + writesTo(plain, ZoneEnd), 0);

    for (FunctionUnit *zone : {m_living, m_bedroom, m_hall}) {
        // The hall's old period is replaced like the others.
        QCOMPARE(date(zone, ZoneStart), KVODate(Now));
        QCOMPARE(date(zone, ZoneEnd), end);
    }
    QCOMPARE(date(m_hotWater, HotWaterStart), KVODate(Now));
    QCOMPARE(date(m_hotWater, HotWaterEnd), end);
    // The set point goes to every zone that has one.
    QCOMPARE(m_home.bus.value(0, 1, SetPoint, 2), tenths(7.5));
    QCOMPARE(writesTo(m_hall, SetPoint), 0);
    QCOMPARE(writesTo(m_hotWater, SetPoint), 0);
    // The rows show the reference's own values now.
    QCOMPARE(valueOf(*model, 0), KVODate(Now).toLocalString());
    QCOMPARE(valueOf(*model, 1), end.toLocalString());
    QCOMPARE(valueOf(*model, 2), QStringLiteral("7.5 °C"));
}

void TestHolidayDataModel::unreadablePeriodCopiesNothing()
{
    build();
    const KVODate start = kvoDate(2026, 12, 20);
    const KVODate end = kvoDate(2026, 12, 27);
    for (FunctionUnit *zone : {m_living, m_bedroom, m_hall}) {
        setDate(zone, ZoneStart, start);
        setDate(zone, ZoneEnd, end);
    }
    auto model = std::make_shared<HolidayDataModel>();
    show(model);
    model->setSelectedIndex(0);
    // The living room is the reference, so its end is the value to copy. With that read failing,
    // the confirm writes nothing anywhere.
    m_home.bus.failReadsOf(0, 1, ZoneEnd, 1);
    m_home.bus.clearRecords();
    LogCapture log;
    NavigationManager::instance().confirmAndExit();
    // Taken for "not set", the end would have cleared every holiday.
    QVERIFY(m_home.bus.writes.isEmpty());
    QCOMPARE(date(m_bedroom, ZoneStart), start);
    QCOMPARE(date(m_bedroom, ZoneEnd), end);
    // The failure is logged once, naming the unit.
    QCOMPARE(log.linesContaining(QStringLiteral("Holiday end of Living room cannot be read")).size(), 1);
}

void TestHolidayDataModel::unreadableSetPointIsNotCopied()
{
    build();
    auto model = std::make_shared<HolidayDataModel>();
    show(model);
    model->setSelectedIndex(2);
    // Fails the reference's set point read only for the confirm.
    m_home.bus.failReadsOf(0, 1, SetPoint, 1);
    NavigationManager::instance().confirmAndExit();
    QCOMPARE(writesTo(m_bedroom, SetPoint), 0);
    QCOMPARE(m_home.bus.value(0, 1, SetPoint, 2), tenths(8.0));
    // The period is still copied.
    QCOMPARE(writesTo(m_bedroom, ZoneStart), 1);
}

void TestHolidayDataModel::backRunsNothing()
{
    build();
    auto model = std::make_shared<HolidayDataModel>();
    show(model);
    model->setSelectedIndex(0);
    // A start without end: confirming would set the end, but going back must leave it unset.
    setDate(m_living, ZoneStart, kvoDate(2026, 12, 20));
    m_home.bus.clearRecords();
    // Going back returns to the holiday screen and runs no ordering or copy.
    NavigationManager::instance().goBack();
    QCOMPARE(m_probe->topModel(), model);
    QVERIFY(m_home.bus.writes.isEmpty());
    QCOMPARE(date(m_living, ZoneEnd), NotSet);
}

void TestHolidayDataModel::reset_data()
{
    QTest::addColumn<bool>("allZones");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QStringList>("notifications");
    // A successful reset notifies with a text for all units or for one; a failed write gives no
    // notification.
    QTest::newRow("all zones") << true << false << QStringList {"0 HOLIDAY_RESET_PROGRAMS_NOTIFICATION 5000"};
    QTest::newRow("one unit") << false << false << QStringList {"0 HOLIDAY_RESET_PROGRAM_NOTIFICATION 5000"};
    QTest::newRow("all zones, a write fails") << true << true << QStringList();
    QTest::newRow("one unit, a write fails") << false << true << QStringList();
}

void TestHolidayDataModel::reset()
{
    QFETCH(bool, allZones);
    QFETCH(bool, writeFails);
    QFETCH(QStringList, notifications);
    build();
    const KVODate start = kvoDate(2026, 12, 20);
    const KVODate end = kvoDate(2026, 12, 27);
    for (FunctionUnit *zone : {m_living, m_bedroom, m_hall}) {
        setDate(zone, ZoneStart, start);
        setDate(zone, ZoneEnd, end);
    }
    setDate(m_hotWater, HotWaterStart, start);
    setDate(m_hotWater, HotWaterEnd, end);
    if (writeFails)
        m_home.bus.failWritesOf(0, 1, ZoneStart, 2);
    auto model = allZones ? std::make_shared<HolidayDataModel>() : std::make_shared<HolidayDataModel>(m_bedroom);
    show(model);
    // The last row is the reset; selecting it runs at once, with no editor.
    model->setSelectedIndex(model->menuItems().size() - 1);
    QCOMPARE(m_probe->notifications(), notifications);

    // Every unit's period, or the one unit's; the set points stay, and the
    // other writes go on past a failed one.
    QCOMPARE(date(m_bedroom, ZoneStart), writeFails ? start : NotSet);
    QCOMPARE(date(m_bedroom, ZoneEnd), NotSet);
    for (FunctionUnit *other : {m_living, m_hall}) {
        QCOMPARE(date(other, ZoneStart), allZones ? NotSet : start);
        QCOMPARE(date(other, ZoneEnd), allZones ? NotSet : end);
    }
    // Hot water is cleared only in the all-zones form.
    QCOMPARE(date(m_hotWater, HotWaterEnd), allZones ? NotSet : end);
    QCOMPARE(writesTo(m_living, SetPoint) + writesTo(m_bedroom, SetPoint), 0);
    // The rows show the cleared period.
    QCOMPARE(valueOf(*model, 1), QStringLiteral("NOT_SET"));
}

void TestHolidayDataModel::selectOutsideTheList()
{
    build();
    auto model = std::make_shared<HolidayDataModel>();
    show(model);
    // Out-of-range indexes are kept as the current index but open no editor, write nothing and
    // notify nothing.
    model->setSelectedIndex(7);
    QCOMPARE(model->currentIndex(), 7);
    model->setSelectedIndex(-1);
    QCOMPARE(model->currentIndex(), -1);
    QVERIFY(editors().isEmpty());
    QVERIFY(m_home.bus.writes.isEmpty());
    QVERIFY(m_probe->notifications().isEmpty());
}

TAVRINO_TEST_MAIN(TestHolidayDataModel)
#include "tst_holidaydatamodel.moc"
