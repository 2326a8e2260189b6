/*
 * Qt Test cases for menu rows built on a zone unit and a hot-water unit over a fake datapoint
 * bench: their texts, sort order, the screen and data model that selecting them opens, when they
 * are available, and the values they derive from datapoints against a fixed clock. Before each
 * test, init builds the bench, two WatchedUnit instances, installation answers, a clock frozen at
 * Now and installer access; cleanup tears these down again. Each test writes bytes through the
 * bench bus or marks indexes missing on the zone unit, then builds the row and compares what it
 * reports. Most tests are data-driven, with a _data function supplying the rows that the test
 * reads with QFETCH.
 */
#include "app/activitysetpointscoolingrepresentation.h"
#include "app/activitysetpointsheatingrepresentation.h"
#include "app/datamodel.h"
#include "app/holidaydatamodel.h"
#include "appliance/rulesengine.h"
#include "benchaddress.h"
#include "datapoints/timeconversion.h"
#include "editors/editorscreenmodels.h"
#include "foundation/installermode.h"
#include "menus/buffertankschedulerepresentation.h"
#include "menus/dhwholiday.h"
#include "menus/dhwprimaryshowopenthermpresent.h"
#include "menus/dhwschedulerepresentation.h"
#include "menus/genericfunctiongroup.h"
#include "menus/heatingcurverepresentation.h"
#include "menus/holiday.h"
#include "menus/parentdevice.h"
#include "menus/resetcountersrepresentation.h"
#include "menus/resetxelbusrepresentation.h"
#include "menus/screeddryingrepresentation.h"
#include "menus/searchdatapointsrepresentation.h"
#include "menus/shorttempchangedhwrepresentation.h"
#include "menus/shorttempchangezonewithoutsetpointrepresentation.h"
#include "menus/shorttempchangezonewithsetpointrepresentation.h"
#include "menus/timeprogrambuffertankitem.h"
#include "menus/timeprogramdhwprimaryitem.h"
#include "menus/zoneactivitiesschedulerepresentation.h"
#include "menus/zonecoolingschedulerepresentation.h"
#include "menus/zonenoactivitiesschedulerepresentation.h"
#include "menus/zoneonoffschedulerepresentation.h"
#include "menus/zoneonoffsetpointsschedulerepresentation.h"
#include "service/resetcountersdatamodel.h"
#include "service/resetxelbusdatamodel.h"
#include "service/servicescreenmodels.h"
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "fixedlocaltime.h"
#include "kvodates.h"
#include "navigationprobe.h"
#include "testmain.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Maker = std::function<WidgetRepresentation *(IFunctionUnit *)>;

// Returns a factory that builds a Row for the given unit, so a data row can carry a row type as a
// column value. The caller owns the returned pointer; textsOrderAndScreen wraps it in a
// unique_ptr.
template <class Row>
Maker maker()
{
    return [](IFunctionUnit *unit) -> WidgetRepresentation * { return new Row(unit); };
}

// A unit that notes every object index it is asked for, and may hand out
// another datapoint under an index.
class WatchedUnit : public FakeFunctionUnit
{
public:
    using FakeFunctionUnit::FakeFunctionUnit;
    // Records each requested index in asked, then forwards the lookup under the index that
    // replaced maps it to, or under the same index. For example, with replaced holding 0x344D →
    // 0x5431, a request for 0x344D records 0x344D but returns the datapoint at 0x5431.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        asked << objectIndex;
        return FakeFunctionUnit::getMetaDataPoint(replaced.value(objectIndex, objectIndex), subIndex);
    }
    // Never cleared here, so it holds every lookup since the unit was built; tests clear it when
    // only a later call should count.
    QList<int> asked;
    // Empty unless a test fills it, in which case lookups go to the original index.
    QHash<int, int> replaced;
};

// Reports cooling as supported whatever the argument, so the cooling activity row's rules can pass
// when this node is registered with the mapper.
class CoolingNode : public FakeNode
{
public:
    using FakeNode::FakeNode;
    bool isCoolingSupported(bool) override { return true; }
};

// Encodes a date with TimeConversion into the byte form the bus stores, then copies those bytes
// into a QByteArray for setValue or for a data column. The default KVODate is encoded the same way
// and is used for the "not set" rows.
QByteArray timestamp(const KVODate &date)
{
    std::vector<unsigned char> raw;
    TimeConversion::toBytes(raw, date);
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size()));
}

} // namespace

// Needed so Maker can be used as a QTest data column type and fetched with QFETCH.
Q_DECLARE_METATYPE(Maker)

class TestWidgetEntries : public QObject
{
    Q_OBJECT

    static inline const QDateTime Now {QDate(2026, 6, 15), QTime(12, 0, 0)};

private slots:
    // QtTest calls initTestCase once per run, and calls init and cleanup around every test
    // function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void textsOrderAndScreen_data();
    void textsOrderAndScreen();
    void withoutUnit_data();
    void withoutUnit();
    void holidayState_data();
    void holidayState();
    void holidayDatapointsOfTheUnitsKind();
    void remainingTime_data();
    void remainingTime();
    void screedDrying_data();
    void screedDrying();
    void zoneSchedulesNeverBoth_data();
    void zoneSchedulesNeverBoth();
    void activitySetpointsNeedTheirDatapoint_data();
    void activitySetpointsNeedTheirDatapoint();
    void informationRows();

private:
    // A negative value marks the index missing on the zone unit; otherwise one byte is written.
    void setEnum(uint16_t index, int value, int subIndex = 1);
    void setTimestamp(uint16_t index, const KVODate &date, int subIndex = 1);

    // The name given here is what ParentDevice is expected to show in informationRows.
    DataPointBench m_bench {Line, NodeId, QStringLiteral("Boiler - 1A")};
    // Both units and the clock are rebuilt in init and released in cleanup, so asked, replaced and
    // missing indexes never carry over between rows.
    std::unique_ptr<WatchedUnit> m_zone;
    std::unique_ptr<WatchedUnit> m_hotWater;
    std::unique_ptr<FixedLocalTime> m_clock;
};

void TestWidgetEntries::initTestCase()
{
    // Runs once for the whole run; a failed dictionary open aborts every test.
    QVERIFY(openSampleDictionary());
    registerEditorScreenModels();
    registerServiceScreenModels();
}

void TestWidgetEntries::init()
{
    m_bench.setUp();
    // Both units use sub-index 1, the same sub-index the helpers below write to by default.
    m_zone = std::make_unique<WatchedUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    m_zone->ownSubIndex = 1;
    m_hotWater = std::make_unique<WatchedUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Hot water"));
    m_hotWater->ownSubIndex = 1;
    InstallationAnswers answers;
    // Lists the hot-water unit only when both flags are false. (false, false) gives {hot water},
    // while (true, false) or (false, true) gives an empty list.
    answers.dhwFunctionUnits = [this](bool includeDHWZones, bool onlyBoostCapable) {
        return includeDHWZones || onlyBoostCapable ? QList<IFunctionUnit *>()
                                                   : QList<IFunctionUnit *> {m_hotWater.get()};
    };
    setInstallationAnswers(answers);
    // Every date-based expectation below is measured against Now, noon on its day.
    m_clock = std::make_unique<FixedLocalTime>(Now);
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    // Invalidated after the access mode changes, as withoutUnit also does when it switches to
    // User.
    RulesEngine::instance().invalidate();
}

void TestWidgetEntries::cleanup()
{
    // The mapper reset drops nodes a test registered, such as the CoolingNode in
    // activitySetpointsNeedTheirDatapoint. The units are released before the bench is torn down
    // because they were built with pointers to its node and handler.
    m_clock.reset();
    setInstallationAnswers({});
    FunctionUnitMapper::resetForTesting();
    m_zone.reset();
    m_hotWater.reset();
    m_bench.tearDown();
    // Puts access back to User, the level withoutUnit tests under.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

// A negative value marks the index missing, and always on the zone unit. Otherwise one byte is
// stored at the sub-index. For example, setEnum(0x3471, 2) stores a single byte 2 at sub-index 1.
void TestWidgetEntries::setEnum(uint16_t index, int value, int subIndex)
{
    if (value < 0)
        m_zone->missingIndexes << index;
    else
        m_bench.bus.setValue(Line, NodeId, index, uint8_t(subIndex), QByteArray(1, char(value)));
}

// Stores the encoded date, so the row reads it back through the bus like any other datapoint
// value.
void TestWidgetEntries::setTimestamp(uint16_t index, const KVODate &date, int subIndex)
{
    m_bench.bus.setValue(Line, NodeId, index, uint8_t(subIndex), timestamp(date));
}

// The expected name and description are translation keys compared as raw strings. Several rows
// share a model class, such as both holiday rows using HolidayDataModel and the on/off and
// set-point schedules both using ZoneTimeProgramNoSetpointsDataModel.
void TestWidgetEntries::textsOrderAndScreen_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<float>("order");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("modelClass");

    QTest::newRow("heating curve") << maker<HeatingCurveRepresentation>() << "HEATING_CURVE_TITLE"
                                   << "HEATING_CURVE_DESCRIPTION" << 0.42F << "HeatingCurveScreen"
                                   << "HeatingCurveDataModel";
    QTest::newRow("hot-water boost") << maker<ShortTempChangeDHWRepresentation>() << "DHW_BOOST_TITLE"
                                     << "DHW_BOOST_CONFIGURE_DESCRIPTION" << 0.9F << "ListViewMenu"
                                     << "ShortTempChangeDHWDataModel";
    QTest::newRow("temporary change") << maker<ShortTempChangeZoneWithSetpointRepresentation>()
                                      << "SHORT_TEMP_CHANGE_TITLE" << "SHORT_TEMP_CHANGE_CONFIGURE_DESCRIPTION"
                                      << 0.9F << "ListViewMenu" << "ShortTempChangeZoneWithSetpointDataModel";
    QTest::newRow("hot-water zone boost") << maker<ShortTempChangeZoneWithoutSetPointRepresentation>()
                                          << "DHW_BOOST_TITLE" << "DHW_BOOST_CONFIGURE_DESCRIPTION" << 0.9F
                                          << "ListViewMenu" << "ShortTempChangeZoneWithoutSetPointDataModel";
    QTest::newRow("holiday") << maker<Holiday>() << "HOLIDAY_MODE_TITLE" << "HOLIDAY_MODE_CONFIGURE_DESCRIPTION"
                             << 0.87F << "ListViewMenu" << "HolidayDataModel";
    QTest::newRow("hot-water holiday") << maker<DHWHoliday>() << "HOLIDAY_MODE_TITLE"
                                       << "HOLIDAY_MODE_CONFIGURE_DESCRIPTION" << 0.87F << "ListViewMenu"
                                       << "HolidayDataModel";
    QTest::newRow("screed drying") << maker<ScreedDryingRepresentation>() << "SCREED_DRYING_CONFIGURE_TITLE"
                                   << "SCREED_DRYING_CONFIGURE_DESCRIPTION" << 0.4F << "ListViewMenu"
                                   << "ScreedDryingDataModel";
    QTest::newRow("hot-water schedule") << maker<TimeProgramDHWPrimaryItem>() << "SCHEDULE_DHW_TITLE"
                                        << "SCHEDULE_DHW_EDIT_DESCRIPTION" << 0.8F << "ScheduleScreen"
                                        << "DHWPrimaryTimeProgramDataModel";
    QTest::newRow("buffer schedule") << maker<TimeProgramBufferTankItem>() << "SCHEDULE_TANK_TITLE"
                                     << "SCHEDULE_TANK_EDIT_DESCRIPTION" << 0.8F << "ScheduleScreen"
                                     << "BufferTankTimeProgramDataModel";
    QTest::newRow("activities schedule") << maker<ZoneActivitiesScheduleRepresentation>() << "SCHEDULE_HEATING_TITLE"
                                         << "SCHEDULE_HEATING_EDIT_USER_ACTIVITIES_DESCRIPTION" << 0.8F
                                         << "ScheduleScreen" << "ZoneTimeProgramActivitiesDataModel";
    QTest::newRow("set-point schedule") << maker<ZoneNoActivitiesScheduleRepresentation>() << "SCHEDULE_HEATING_TITLE"
                                        << "SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION" << 0.8F << "ScheduleScreen"
                                        << "ZoneTimeProgramNoSetpointsDataModel";
    QTest::newRow("on/off schedule") << maker<ZoneOnOffScheduleRepresentation>() << "SCHEDULE_HEATING_TITLE"
                                     << "SCHEDULE_HEATING_EDIT_SETPOINTS_DESCRIPTION" << 0.8F << "ScheduleScreen"
                                     << "ZoneTimeProgramNoSetpointsDataModel";
    QTest::newRow("hot-water zone schedule") << maker<ZoneOnOffSetpointsScheduleRepresentation>()
                                             << "SCHEDULE_DHW_TITLE" << "SCHEDULE_DHW_EDIT_DESCRIPTION" << 0.8F
                                             << "ScheduleScreen" << "ZoneTimeProgramDHWDataModel";
    QTest::newRow("cooling schedule") << maker<ZoneCoolingScheduleRepresentation>() << "SCHEDULE_COOLING_TITLE"
                                      << "SCHEDULE_COOLING_EDIT_DESCRIPTION" << 0.78F << "ScheduleScreen"
                                      << "ZoneTimeProgramCoolingDataModel";
    QTest::newRow("heating activities") << maker<ActivitySetpointsHeatingRepresentation>()
                                        << "ACTIVITY_TEMP_HEATING_TITLE" << "ACTIVITY_TEMP_HEATING_SET_DESCRIPTION"
                                        << 0.79F << "ListViewMenu" << "ActivitySetpointsHeatingDataModel";
    QTest::newRow("cooling activities") << maker<ActivitySetpointsCoolingRepresentation>()
                                        << "ACTIVITY_TEMP_COOLING_TITLE" << "ACTIVITY_TEMP_COOLING_SET_DESCRIPTION"
                                        << 0.77F << "ListViewMenu" << "ActivitySetpointsCoolingDataModel";
    QTest::newRow("system bus detection") << maker<ResetXelbusRepresentation>() << "SYSTEM_BUS_AUTODETECT_TITLE"
                                          << "SYSTEM_BUS_AUTODETECT_DESCRIPTION" << 0.85F << "ConfirmScreen"
                                          << "ResetXelbusDataModel";
    QTest::newRow("counter reset") << maker<ResetCountersRepresentation>() << "ENERGY_CONSUMPTION_RESET_TITLE"
                                   << "ENERGY_CONSUMPTION_RESET_DESCRIPTION" << 0.69F << "ConfirmScreen"
                                   << "ResetCountersDataModel";
    QTest::newRow("all datapoints") << maker<GenericFunctionGroup>() << "GENERIC_PARAMS_TITLE"
                                    << "GENERIC_PARAMS_EDIT_DESCRIPTION" << 0.3F << "MultipleListViews"
                                    << "GenericFunctionGroupDataModel";
    QTest::newRow("search") << maker<SearchDatapointsRepresentation>() << "DATAPOINTS_SEARCH_TITLE"
                            << "DATAPOINTS_SEARCH_DESCRIPTION" << 0.99F << "SearchDatapointsScreen"
                            << "SearchDatapointsDataModel";
}

// Every row is built on the zone unit, including the hot-water ones. After the metadata checks,
// selecting the row must produce exactly one navigation request and exactly one opened page, whose
// page and model class match the data row.
void TestWidgetEntries::textsOrderAndScreen()
{
    QFETCH(Maker, make);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(float, order);
    QFETCH(QString, page);
    QFETCH(QString, modelClass);
    // The row has no parent and reports the zone unit as its function unit.
    std::unique_ptr<WidgetRepresentation> row(make(m_zone.get()));
    QCOMPARE(row->name(), name);
    QCOMPARE(row->description(), description);
    QCOMPARE(row->order(), order);
    QCOMPARE(row->itemType(), MenuItemRepresentation::WIDGET);
    QCOMPARE(row->functionUnit(), m_zone.get());
    QCOMPARE(row->parent(), nullptr);

    NavigationProbe probe;
    row->onSelected();
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.first().page, page);
    QCOMPARE(probe.opened.first().modelClass, modelClass);
    // The model opened by the selection; its title or node is checked below.
    const std::shared_ptr<DataModel> model = probe.topModel();
    QVERIFY(model);
    // The resets are for the unit's node, the search for no unit; the other
    // screens are the unit's.
    if (auto *reset = dynamic_cast<ResetXelbusDataModel *>(model.get()))
        QCOMPARE(reset->node(), &m_bench.node);
    else if (auto *counters = dynamic_cast<ResetCountersDataModel *>(model.get()))
        QCOMPARE(counters->node(), &m_bench.node);
    else if (modelClass == QLatin1String("SearchDatapointsDataModel"))
        QVERIFY(!model->isRelatedToFunctionUnit(m_zone.get()));
    else
        QVERIFY2(model->title().startsWith(QStringLiteral("Living room")), qPrintable(model->title()));
}

// Rows that must still work with no unit at all; opens says whether selecting them opens a screen.
void TestWidgetEntries::withoutUnit_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<bool>("opens");
    QTest::newRow("search") << maker<SearchDatapointsRepresentation>() << true;
    QTest::newRow("system bus detection") << maker<ResetXelbusRepresentation>() << false;
    QTest::newRow("counter reset") << maker<ResetCountersRepresentation>() << false;
    QTest::newRow("heating activities") << maker<ActivitySetpointsHeatingRepresentation>() << true;
}

// The row is built with a null unit at User access and must still be available and visible. Only
// the search and heating-activities rows open a screen; the two reset rows open nothing.
void TestWidgetEntries::withoutUnit()
{
    QFETCH(Maker, make);
    QFETCH(bool, opens);
    // Rules that fail for every unit at access level User do not count.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    RulesEngine::instance().invalidate();
    std::unique_ptr<WidgetRepresentation> row(make(nullptr));
    QVERIFY(row->isAvailable());
    // visible() is read only after updateVisibility has run.
    row->updateVisibility();
    QVERIFY(row->visible());

    NavigationProbe probe;
    row->onSelected();
    QCOMPARE(probe.opened.size(), opens ? 1 : 0);
}

// The holiday state compared with Now. An end exactly at Now already counts as ended (NOT_SET),
// and a start exactly at Now is still SET, not ACTIVE. A start one second before Now with a later
// end gives ACTIVE. An end with no start gives NOT_SET.
void TestWidgetEntries::holidayState_data()
{
    QTest::addColumn<KVODate>("start");
    QTest::addColumn<KVODate>("end");
    QTest::addColumn<QString>("state");
    const KVODate none;
    QTest::newRow("nothing set") << none << none << "NOT_SET";
    QTest::newRow("ended, start set") << kvoDate(2026, 6, 1) << kvoDate(2026, 6, 15, 11, 59, 59) << "NOT_SET";
    QTest::newRow("ends now") << kvoDate(2026, 6, 1) << kvoDate(2026, 6, 15, 12) << "NOT_SET";
    QTest::newRow("end without start") << none << kvoDate(2026, 7, 1) << "NOT_SET";
    QTest::newRow("starts later") << kvoDate(2026, 6, 20) << kvoDate(2026, 7, 1) << "SET";
    QTest::newRow("starts this second") << kvoDate(2026, 6, 15, 12) << kvoDate(2026, 7, 1) << "SET";
    QTest::newRow("begun a second ago") << kvoDate(2026, 6, 15, 11, 59, 59) << kvoDate(2026, 7, 1) << "ACTIVE";
    QTest::newRow("begun last year") << kvoDate(2025, 12, 31) << kvoDate(2027, 1, 1) << "ACTIVE";
}

// Writes 0x3421 and 0x3422, the start and end indexes that holidayDatapointsOfTheUnitsKind shows
// the zone unit uses.
void TestWidgetEntries::holidayState()
{
    QFETCH(KVODate, start);
    QFETCH(KVODate, end);
    QFETCH(QString, state);
    setTimestamp(0x3421, start);
    setTimestamp(0x3422, end);
    Holiday row(m_zone.get());
    QCOMPARE(row.value(), state);
}

// The hot-water unit, the one the installation answers list, uses 0x365E and 0x365F, while the
// zone uses 0x3421 and 0x3422.
void TestWidgetEntries::holidayDatapointsOfTheUnitsKind()
{
    QCOMPARE(HolidayDataModel::getHolidayStartDatapointId(m_hotWater.get()), 0x365E);
    QCOMPARE(HolidayDataModel::getHolidayEndDatapointId(m_hotWater.get()), 0x365F);
    QCOMPARE(HolidayDataModel::getHolidayStartDatapointId(m_zone.get()), 0x3421);
    QCOMPARE(HolidayDataModel::getHolidayEndDatapointId(m_zone.get()), 0x3422);

    // The zone's datapoints say active, the hot water's say set.
    setTimestamp(0x3421, kvoDate(2026, 6, 1));
    // The zone starts before Now and ends after it (ACTIVE). The hot-water holiday starts five
    // days after Now (SET). The two asked checks then show that neither row looked up the other
    // unit's start index.
    setTimestamp(0x3422, kvoDate(2026, 7, 1));
    setTimestamp(0x365E, kvoDate(2026, 6, 20));
    setTimestamp(0x365F, kvoDate(2026, 7, 1));
    QCOMPARE(DHWHoliday(m_hotWater.get()).value(), QStringLiteral("SET"));
    QCOMPARE(Holiday(m_zone.get()).value(), QStringLiteral("ACTIVE"));
    QVERIFY(!m_hotWater->asked.contains(0x3421));
    QVERIFY(!m_zone->asked.contains(0x365E));
}

// An empty end makes the read fail. Remaining time is end minus Now in hours and minutes, with
// seconds cut off. 45 seconds gives 00:00, and 14:29:20 gives 02:29. 18:00 the next day gives
// 30:00, because hours are not rolled into days. An end at or before Now, an unreadable end and
// the default date all give the NOT_SET text.
void TestWidgetEntries::remainingTime_data()
{
    QTest::addColumn<QByteArray>("end"); // empty: the read fails
    QTest::addColumn<QString>("text");
    const QString remaining = QStringLiteral(" TEMP_OVERWRITE_REMAINING");
    QTest::newRow("not set") << timestamp(KVODate()) << "TEMP_OVERWRITE_NOT_SET";
    QTest::newRow("unreadable") << QByteArray() << "TEMP_OVERWRITE_NOT_SET";
    QTest::newRow("passed") << timestamp(kvoDate(2026, 6, 15, 11)) << "TEMP_OVERWRITE_NOT_SET";
    QTest::newRow("now") << timestamp(kvoDate(2026, 6, 15, 12)) << "TEMP_OVERWRITE_NOT_SET";
    QTest::newRow("45 seconds") << timestamp(kvoDate(2026, 6, 15, 12, 0, 45)) << "00:00" + remaining;
    QTest::newRow("2:29:20") << timestamp(kvoDate(2026, 6, 15, 14, 29, 20)) << "02:29" + remaining;
    QTest::newRow("2:30") << timestamp(kvoDate(2026, 6, 15, 14, 30)) << "02:30" + remaining;
    QTest::newRow("30 hours") << timestamp(kvoDate(2026, 6, 16, 18)) << "30:00" + remaining;
}

// The same end bytes go to 0x3423 and 0x3660. The two zone rows and the hot-water row must all
// show the same text, and the hot-water row must not have looked up 0x3423.
void TestWidgetEntries::remainingTime()
{
    QFETCH(QByteArray, end);
    QFETCH(QString, text);
    // Either makes reads of the index fail or stores the end bytes at sub-index 1.
    const auto put = [&](uint16_t index) {
        if (end.isEmpty())
            m_bench.bus.failReadsOf(Line, NodeId, index, 1);
        else
            m_bench.bus.setValue(Line, NodeId, index, 1, end);
    };
    put(0x3423);
    put(0x3660);
    ShortTempChangeZoneWithSetpointRepresentation zone(m_zone.get());
    ShortTempChangeZoneWithoutSetPointRepresentation hotWaterZone(m_zone.get());
    ShortTempChangeDHWRepresentation hotWater(m_hotWater.get());
    QCOMPARE(zone.value(), text);
    QCOMPARE(hotWaterZone.value(), text);
    QCOMPARE(hotWater.value(), text);
    QVERIFY(!m_hotWater->asked.contains(0x3423));

    // The value follows the menu's refresh.
    m_bench.bus.failReadsOf(Line, NodeId, 0x3423, 1, false);
    // With failure turned off and the end at 13:15, the remaining time is 1 h 15 min after noon,
    // so the expected text is 01:15. The text changes only after updateValue.
    setTimestamp(0x3423, kvoDate(2026, 6, 15, 13, 15));
    zone.updateValue();
    QCOMPARE(zone.value(), QStringLiteral("01:15 TEMP_OVERWRITE_REMAINING"));
}

// An empty value makes the read fail. The numeric row must show text starting with 25.0. A failed
// read, or a datapoint that is not numeric, must show text starting with NOT_SET.
void TestWidgetEntries::screedDrying_data()
{
    QTest::addColumn<QByteArray>("value"); // empty: the read fails
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("text");
    QTest::newRow("numeric") << QByteArray::fromHex("fa00") << true << "25.0";
    QTest::newRow("unreadable") << QByteArray() << true << "NOT_SET";
    QTest::newRow("not numeric") << QByteArray(1, 1) << false << "NOT_SET";
}

// Only the start of the text is compared, so anything after it is not checked.
void TestWidgetEntries::screedDrying()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, numeric);
    QFETCH(QString, text);
    // An enumeration stands under 0x344D for the case of another kind.
    const uint16_t index = numeric ? 0x344D : 0x5431;
    if (!numeric)
        m_zone->replaced.insert(0x344D, index);
    if (value.isEmpty())
        m_bench.bus.failReadsOf(Line, NodeId, index, 1);
    else
        m_bench.bus.setValue(Line, NodeId, index, 1, value);
    ScreedDryingRepresentation row(m_zone.get());
    QVERIFY2(row.value().startsWith(text), qPrintable(row.value()));
}

// Enum values written to the commented indexes; -1 marks the index missing. No row expects both
// schedules. Set-points appear only when every value is 0. Activities appear when the outdoor
// sensor, room unit or strategy is nonzero, and not when OpenTherm is 1. A missing outdoor sensor
// blocks activities unless the room unit is 1. A missing room unit with everything else 0 gives
// neither.
void TestWidgetEntries::zoneSchedulesNeverBoth_data()
{
    QTest::addColumn<int>("outdoorSensor"); // 0x5431; -1: missing
    QTest::addColumn<int>("roomUnit");      // 0x5418
    QTest::addColumn<int>("strategy");      // 0x3471
    QTest::addColumn<int>("openTherm");     // 0x5414
    QTest::addColumn<bool>("activities");
    QTest::addColumn<bool>("setpoints");
    QTest::newRow("nothing") << 0 << 0 << 0 << 0 << false << true;
    QTest::newRow("outdoor sensor") << 1 << 0 << 0 << 0 << true << false;
    QTest::newRow("room unit") << 0 << 1 << 0 << 0 << true << false;
    QTest::newRow("strategy") << 0 << 0 << 2 << 0 << true << false;
    QTest::newRow("OpenTherm") << 1 << 0 << 0 << 1 << false << false;
    QTest::newRow("OpenTherm, nothing else") << 0 << 0 << 0 << 1 << false << false;
    QTest::newRow("outdoor sensor missing") << -1 << 0 << 0 << 0 << false << false;
    QTest::newRow("room unit missing") << 0 << -1 << 0 << 0 << false << false;
    QTest::newRow("missing, room unit") << -1 << 1 << 0 << 0 << true << false;
}

// Both rows are built on the zone unit after all four values are written, and each one's
// availability is compared with its column.
void TestWidgetEntries::zoneSchedulesNeverBoth()
{
    QFETCH(int, outdoorSensor);
    QFETCH(int, roomUnit);
    QFETCH(int, strategy);
    QFETCH(int, openTherm);
    QFETCH(bool, activities);
    QFETCH(bool, setpoints);
    setEnum(0x5431, outdoorSensor);
    setEnum(0x5418, roomUnit);
    setEnum(0x3471, strategy);
    setEnum(0x5414, openTherm);
    ZoneActivitiesScheduleRepresentation withActivities(m_zone.get());
    ZoneNoActivitiesScheduleRepresentation withSetpoints(m_zone.get());
    QCOMPARE(withActivities.isAvailable(), activities);
    QCOMPARE(withSetpoints.isAvailable(), setpoints);
}

// Heating needs 0x340C and cooling needs 0x3412. The rules are made to fail by writing 1 to
// 0x5414.
void TestWidgetEntries::activitySetpointsNeedTheirDatapoint_data()
{
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<bool>("rulesHold");
    QTest::addColumn<bool>("hasDatapoint");
    QTest::newRow("heating") << false << true << true;
    QTest::newRow("heating without 0x340C") << false << true << false;
    QTest::newRow("heating, rules fail") << false << false << true;
    QTest::newRow("cooling") << true << true << true;
    QTest::newRow("cooling without 0x3412") << true << true << false;
    QTest::newRow("cooling, rules fail") << true << false << true;
}

// The row must be available only when the rules hold and its setpoint datapoint exists.
void TestWidgetEntries::activitySetpointsNeedTheirDatapoint()
{
    QFETCH(bool, cooling);
    QFETCH(bool, rulesHold);
    QFETCH(bool, hasDatapoint);
    const uint16_t setpoints = cooling ? 0x3412 : 0x340C;
    if (!hasDatapoint)
        m_zone->missingIndexes << setpoints;
    // 0x5414 is 0 when the rules should hold and 1 when they should fail; 0x5431 is 1 in every
    // row.
    setEnum(0x5414, rulesHold ? 0 : 1);
    setEnum(0x5431, 1);
    // Cooling comes from the registry's master node of line 0.
    CoolingNode master(Line, NodeId);
    // The node is a local of this test; cleanup's mapper reset removes it again.
    FunctionUnitMapper::instance()->addNode(&master);

    std::unique_ptr<WidgetRepresentation> row;
    if (cooling)
        row = std::make_unique<ActivitySetpointsCoolingRepresentation>(m_zone.get());
    else
        row = std::make_unique<ActivitySetpointsHeatingRepresentation>(m_zone.get());
    // Cleared after construction so that only lookups made by isAvailable are counted.
    m_zone->asked.clear();
    QCOMPARE(row->isAvailable(), rulesHold && hasDatapoint);
    // The datapoint is asked for also when the rules already failed.
    QVERIFY(m_zone->asked.contains(setpoints));
}

// ParentDevice shows the bench node's name, and the OpenTherm row shows an empty value. Both rows
// are read-only and open nothing when selected. The schedule rows then compare their rule counts.
void TestWidgetEntries::informationRows()
{
    ParentDevice parent(m_zone.get());
    QCOMPARE(parent.value(), QStringLiteral("Boiler - 1A"));
    QCOMPARE(parent.order(), 0.1F);
    QCOMPARE(parent.name(), QStringLiteral("ZONE_PARENT_DEVICE_NAME"));

    DHWPrimaryShowOpenThermPresent openTherm(m_hotWater.get());
    QVERIFY(openTherm.value().isEmpty());
    QCOMPARE(openTherm.order(), 0.99F);
    for (WidgetRepresentation *row : {static_cast<WidgetRepresentation *>(&parent),
                                      static_cast<WidgetRepresentation *>(&openTherm)}) {
        QVERIFY(row->readOnly());
        QCOMPARE(row->itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
        NavigationProbe probe;
        row->onSelected();
        QVERIFY(probe.opened.isEmpty());
    }

    // The hot-water schedule row of the primary menu holds its base's rule
    // twice.
    DHWScheduleRepresentation base(m_hotWater.get());
    TimeProgramDHWPrimaryItem item(m_hotWater.get());
    QCOMPARE(base.rules().size(), 1);
    // Each of the item's two rules must match the base's single rule in condition, combination and
    // operand.
    QCOMPARE(item.rules().size(), 2);
    for (const Rule &rule : item.rules()) {
        QCOMPARE(rule.condition, base.rules().first().condition);
        QCOMPARE(rule.combination, base.rules().first().combination);
        QCOMPARE(rule.operand, base.rules().first().operand);
    }
    // The buffer-tank schedule built on the zone unit carries no rules.
    QVERIFY(BufferTankScheduleRepresentation(m_zone.get()).rules().isEmpty());
}

// Runs the test class. The moc include after it supplies the meta-object code that lets QtTest
// find the private slots.
TAVRINO_TEST_MAIN(TestWidgetEntries)
#include "tst_widgetentries.moc"
