/*
 * Drives the chimney-sweep, service-status, holiday and operating-mode tiles over a tile
 * installation whose node values the tests write or withhold one datapoint at a time. init gives
 * every test a fresh installation, node 0/1 as the node all writes go to, zeroed fakes and a local
 * clock pinned to Now. cleanup restores the user access level, drops the clock and tears the
 * installation down. Each tile is built directly or by class name through TileFactory, refreshed
 * with updateState and then updateWidgetContent, and read back through its value, blink flag,
 * icons and detail keys. Selection tests watch a NavigationProbe for the page opened, while the
 * factories registered in initTestCase record each model they build in m_made.
 */
#include "app/datamodel.h"
#include "app/holidaydatamodel.h"
#include "app/navigationmanager.h"
#include "app/screenmodelfactory.h"
#include "app/tilefactory.h"
#include "dictionary/objectdictionaryhelper.h"
#include "menus/chimneyoverview.h"
#include "menus/holidayoverview.h"
#include "menus/operatingmodeoverview.h"
#include "menus/overviewtiles.h"
#include "menus/servicestatusoverview.h"
#include "system/iloadtest.h"
#include "system/iserviceobject.h"
#include "fixedlocaltime.h"
#include "kvodates.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "simplefunctionunits.h"
#include "tileinstallation.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// Object indexes the tests write on node 0/1 or mark as lacking there. ZoneStart/ZoneEnd and the
// hot-water pair take the unit's sub-index; the others go to sub-index 0 through setByte.
constexpr uint16_t ServiceIndication = 0x5048;
constexpr uint16_t LoadTestMode = 0x50AC;
constexpr uint16_t ZoneStart = 0x3421;
constexpr uint16_t ZoneEnd = 0x3422;
constexpr uint16_t HotWaterStart = 0x365E;
constexpr uint16_t HotWaterEnd = 0x365F;
// The four operating-mode inputs, in the order setModeInputs and operatingModeTile_data use: on,
// cooling available twice, cooling selected.
const uint16_t ModeInputs[] = {0x3012, 0x301E, 0x301F, 0x3011};

// Load test whose only state is the current mode. Its datapoint lists and modes are empty and
// setMode refuses, so the tiles can learn only the mode, through getCurrentMode.
class FakeLoadTest : public ILoadTest
{
public:
    QVector<IMetaDataPoint *> getDataPoints() override { return {}; }
    QVector<IMetaDataPoint *> getExtraDataPoints() override { return {}; }
    QStringList availableModes() override { return {}; }
    bool setMode(const QString &) override { return false; }
    uint8_t getCurrentMode() override { return mode; }
    // Read for the chimney tile's blink; init sets it back to 0 before every test.
    uint8_t mode = 0;
};

// Service object whose only state is the status getServiceStatus returns; resetting and the
// notification state are inert.
class FakeServiceObject : public IServiceObject
{
public:
    bool resetServiceNotification() override { return false; }
    int32_t getServiceStatus() override { return status; }
    int32_t getServiceNotificationState() override { return 0; }
    // init sets it back to 0. serviceTile stores -1 here in the row that detaches the object,
    // where it goes unread.
    int32_t status = 0;
};

// The unit the chimney-sweep and service tiles stand on, with the load test
// and service object the test hands it.
class AnchorUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;
    // Both return the test class's fakes as raw pointers; setting a pointer to null gives a unit
    // without a load test or service object.
    ILoadTest *getLoadTest() override { return loadTest; }
    IServiceObject *getServiceObject() override { return service; }
    ILoadTest *loadTest = nullptr;
    IServiceObject *service = nullptr;
};

} // namespace

// The chimney-sweep, service, holiday and operating-mode tiles of the home
// screen.
class TestOverviewTiles : public QObject
{
    Q_OBJECT

    static inline const QString unselected = QStringLiteral("qrc:/resources/images/unselected/30x30/");
    // Expected icons are one of these prefixes followed by the image file name.
    static inline const QString selected = QStringLiteral("qrc:/resources/images/selected/30x30/");
    // Pinned local time that init installs through FixedLocalTime; the holiday rows place their
    // starts and ends before, at or after it.
    static inline const QDateTime Now {QDate(2026, 12, 15), QTime(10, 0)};

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init and cleanup around every test function and every data row, so no row sees
    // another's values.
    void init();
    void cleanup();

    void chimneyTile_data();
    void chimneyTile();
    void chimneyBlinkFollowsTheLoadTest();
    void serviceTile_data();
    void serviceTile();
    void serviceValueFollowsTheStatus();
    void withoutNodeNoValue();
    void selection_data();
    void selection();

    void holidayTile_data();
    void holidayTile();
    void holidayEndingBeforeTheDetailUpdate();
    void holidayOfAPrimaryCircuit();
    void holidayWithoutEndDatapoint();
    void holidaySelection();

    void operatingModeTile_data();
    void operatingModeTile();
    void operatingModeWithoutModeSaysSo();
    void operatingModeWithoutANewModeKeepsItsIcons_data();
    void operatingModeWithoutANewModeKeepsItsIcons();
    void operatingModeSelectionOutlivesTheTile();

private:
    // Each call adds one more anchor unit to m_node, carrying both fakes.
    AnchorUnit *anchor();
    // Writes one byte at sub-index 0 of m_node.
    void setByte(uint16_t index, uint8_t value) { m_home.setByte(m_node, index, 0, value); }
    // Zone unit whose holiday start and end are written at the zone's own sub-index.
    FunctionUnit *zone(uint8_t subtype, int subIndex, const KVODate &start, const KVODate &end);
    // Needs at least four values, written to ModeInputs in order.
    void setModeInputs(const QVector<int> &inputs);

    TileInstallation m_home;
    // Node 0/1 of m_home, fetched again by every init.
    TileInstallation::TileNode *m_node = nullptr;
    FakeLoadTest m_loadTest;
    FakeServiceObject m_service;
    // Held by pointer so cleanup can drop it before the installation is torn down, and so tests
    // can move the time through m_clock->now.
    std::unique_ptr<FixedLocalTime> m_clock;
    // Class names of the models the registered factories build, followed by " over a node" when
    // they were given one.
    QStringList m_made;
};

void TestOverviewTiles::initTestCase()
{
    // Loads the dictionary every test reads from the test-data file; cleanupTestCase calls it
    // again without a path.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/menus/overviewtiles.xml"));
    // Both model classes the chimney and service tiles open get factories that log the request in
    // m_made and return a StubModel. This lets selection check which model was asked for without
    // building the real one.
    for (const char *name : {"LoadTestDataModel", "ServiceNotificationDataModel"}) {
        const QString className = QString::fromLatin1(name);
        ScreenModelFactory::instance().registerNodeModel(className, [this, className](INode *node) {
            // selection expects the bare class name, so these models must be built without a node.
            m_made.append(className + (node ? QStringLiteral(" over a node") : QString()));
            return std::make_shared<StubModel>();
        });
    }
    // Registered once for the whole case, so TileFactory can create tiles by class name in
    // selection, holidaySelection and operatingModeTile.
    registerOverviewTiles();
}

void TestOverviewTiles::cleanupTestCase()
{
    // Undoes initTestCase: both factories and the dictionary are reset.
    TileFactory::instance().resetForTesting();
    ScreenModelFactory::instance().resetForTesting();
    ObjectDictionaryHelper::resetForTesting();
}

void TestOverviewTiles::init()
{
    m_home.setUp();
    m_node = m_home.node(0, 1);
    m_loadTest.mode = 0;
    m_service.status = 0;
    m_made.clear();
    // Created last in init and dropped first in cleanup.
    m_clock = std::make_unique<FixedLocalTime>(Now);
}

void TestOverviewTiles::cleanup()
{
    // selection and operatingModeSelectionOutlivesTheTile change the access level; restoring it
    // here keeps a failed test from carrying it into the next.
    UnitBench::setAccessLevel(InstallerModeType::User);
    m_clock.reset();
    m_home.tearDown();
}

AnchorUnit *TestOverviewTiles::anchor()
{
    // Same type number and name as the unit withoutNodeNoValue builds with no node.
    auto *unit = new AnchorUnit(m_node, 0x01011001, 0, QStringLiteral("Boiler"));
    unit->loadTest = &m_loadTest;
    unit->service = &m_service;
    m_node->addFunctionUnit(unit);
    return unit;
}

FunctionUnit *TestOverviewTiles::zone(uint8_t subtype, int subIndex, const KVODate &start, const KVODate &end)
{
    // The name follows the sub-index, so zone(0x03, 2, ...) is called "Zone 2".
    FunctionUnit *unit = m_home.unit(m_node, 0x0101, 0, subtype, QStringLiteral("Zone %1").arg(subIndex), subIndex);
    // Start and end go to the zone's own sub-index, so two zones on one node keep separate holiday
    // dates.
    m_home.bus.setValue(0, 1, ZoneStart, uint8_t(subIndex), timestampBytes(start));
    m_home.bus.setValue(0, 1, ZoneEnd, uint8_t(subIndex), timestampBytes(end));
    return unit;
}

void TestOverviewTiles::setModeInputs(const QVector<int> &inputs)
{
    // Uses exactly the first four entries of inputs.
    for (int i = 0; i < 4; ++i)
        setByte(ModeInputs[i], uint8_t(inputs.at(i)));
}

void TestOverviewTiles::chimneyTile_data()
{
    QTest::addColumn<int>("datapoint"); // the 0x50AC value; -1: the node lacks it
    QTest::addColumn<bool>("withLoadTest");
    QTest::addColumn<int>("running"); // the load test's current mode
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("blink");
    QTest::addColumn<QString>("bigValue");
    QTest::addColumn<QString>("bigUnit");

    // The value follows the datapoint and the blink follows the load test. "no load test" still
    // reads Minimum load but does not blink, and "no datapoint, running" blinks over "--" with
    // both big fields empty.
    QTest::newRow("running") << 2 << true << 2 << "Maximum load" << true << "Maximum load" << "MODE_CURRENT";
    QTest::newRow("off") << 0 << true << 0 << "Off" << false << "Off" << "MODE_CURRENT";
    QTest::newRow("no load test") << 1 << false << 1 << "Minimum load" << false << "Minimum load" << "MODE_CURRENT";
    QTest::newRow("no datapoint, running") << -1 << true << 1 << "--" << true << "" << "";
}

void TestOverviewTiles::chimneyTile()
{
    QFETCH(int, datapoint);
    QFETCH(bool, withLoadTest);
    QFETCH(int, running);
    // A -1 row only marks the datapoint lacking and never writes the byte.
    if (datapoint < 0)
        m_node->lacking.insert(LoadTestMode);
    else
        setByte(LoadTestMode, uint8_t(datapoint));
    AnchorUnit *unit = anchor();
    // anchor wired the fake; detaching it afterwards leaves the unit without a load test.
    if (!withLoadTest)
        unit->loadTest = nullptr;
    m_loadTest.mode = uint8_t(running);

    ChimneyOverview tile(unit);
    // These icons are known before any refresh, unlike those of the operating-mode tile.
    QCOMPARE(tile.icon(), unselected + QStringLiteral("Chimney_sweep.png"));
    QCOMPARE(tile.iconSelected(), selected + QStringLiteral("Chimney_sweep.png"));
    // updateState sets value and blink, and updateWidgetContent fills the detail keys; every test
    // calls them in this order.
    tile.updateState();
    tile.updateWidgetContent();
    QTEST(tile.value(), "value");
    QTEST(tile.blink(), "blink");
    QTEST(detailKey(tile, "bigItemValueText"), "bigValue");
    QTEST(detailKey(tile, "bigItemUnitText"), "bigUnit");
    QCOMPARE(detailKey(tile, "headerNameText2"), QStringLiteral("MODE_CHIMNEY"));
    QCOMPARE(detailKey(tile, "headerIcon"), tile.icon());
    QCOMPARE(detailKey(tile, "detailTextLine1"), QString());
    QCOMPARE(detailKey(tile, "detailIcon"), QString());
}

void TestOverviewTiles::chimneyBlinkFollowsTheLoadTest()
{
    setByte(LoadTestMode, 1);
    ChimneyOverview tile(anchor());
    // The spy is attached before the first refresh, so it also counts the change to blinking.
    QSignalSpy blinks(&tile, &MenuItemRepresentation::blinkChanged);
    m_loadTest.mode = 1;
    tile.updateState();
    // A second refresh with the same mode must not emit again: blinks ends at 2, one for on and
    // one for off.
    tile.updateState();
    QCOMPARE(tile.blink(), true);
    // The mode goes back to off: the next refresh stops the blinking.
    m_loadTest.mode = 0;
    // Both the load test and the datapoint return to 0, so the blink stops and the value reads
    // Off.
    setByte(LoadTestMode, 0);
    tile.updateState();
    QCOMPARE(tile.blink(), false);
    QCOMPARE(tile.value(), QStringLiteral("Off"));
    QCOMPARE(blinks.count(), 2);
}

void TestOverviewTiles::serviceTile_data()
{
    QTest::addColumn<int>("datapoint"); // the 0x5048 value; -1: the node lacks it
    QTest::addColumn<int>("status");    // -1: the unit has no service object
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("blink");

    // The text comes from the datapoint and shows only when the status is 2. Indication 2 reads
    // Service B, and indication 1, in serviceValueFollowsTheStatus, reads Service A. Status 1 or
    // no service object give ALL_OK, no datapoint gives "--", and none of these blink.
    QTest::newRow("flagged") << 2 << 2 << "Service B" << true;
    QTest::newRow("indication, flag clear") << 2 << 1 << "ALL_OK" << false;
    QTest::newRow("nothing") << 0 << 0 << "ALL_OK" << false;
    QTest::newRow("no service object") << 2 << -1 << "ALL_OK" << false;
    QTest::newRow("no datapoint, flagged") << -1 << 2 << "--" << false;
}

void TestOverviewTiles::serviceTile()
{
    QFETCH(int, datapoint);
    QFETCH(int, status);
    if (datapoint < 0)
        m_node->lacking.insert(ServiceIndication);
    else
        setByte(ServiceIndication, uint8_t(datapoint));
    AnchorUnit *unit = anchor();
    // -1 detaches the object; the status still stored below is then never read.
    if (status < 0)
        unit->service = nullptr;
    m_service.status = status;

    ServiceStatusOverview tile(unit);
    QCOMPARE(tile.icon(), unselected + QStringLiteral("Service.png"));
    QCOMPARE(tile.iconSelected(), selected + QStringLiteral("Service.png"));
    tile.updateState();
    tile.updateWidgetContent();
    QTEST(tile.value(), "value");
    QTEST(tile.blink(), "blink");
    // The big value repeats the tile value in every row.
    QTEST(detailKey(tile, "bigItemValueText"), "value");
    QCOMPARE(detailKey(tile, "bigItemUnitText"), QStringLiteral("SERVICE_TYPE"));
    QCOMPARE(detailKey(tile, "headerNameText2"), QStringLiteral("SERVICE_STATUS"));
    QCOMPARE(detailKey(tile, "headerIcon"), tile.icon());
    QCOMPARE(detailKey(tile, "detailTextLine1"), QString());
}

void TestOverviewTiles::serviceValueFollowsTheStatus()
{
    // Only the status changes in this test; the datapoint stays at 1 throughout.
    setByte(ServiceIndication, 1);
    ServiceStatusOverview tile(anchor());
    m_service.status = 1;
    tile.updateState();
    QCOMPARE(tile.value(), QStringLiteral("ALL_OK"));
    m_service.status = 2;
    tile.updateState();
    QCOMPARE(tile.value(), QStringLiteral("Service A"));
    QCOMPARE(tile.blink(), true);
    // Going back to status 1 clears both the text and the blinking at the next refresh.
    m_service.status = 1;
    tile.updateState();
    QCOMPARE(tile.value(), QStringLiteral("ALL_OK"));
    QCOMPARE(tile.blink(), false);
}

void TestOverviewTiles::withoutNodeNoValue()
{
    // A unit with no node, added to no node, declared before both tiles so it outlives them.
    AnchorUnit unit(nullptr, 0x01011001, 0, QStringLiteral("Boiler"));
    unit.loadTest = &m_loadTest;
    unit.service = &m_service;
    m_loadTest.mode = 1;
    m_service.status = 2;
    ChimneyOverview chimney(&unit);
    ServiceStatusOverview service(&unit);
    chimney.updateState();
    service.updateState();
    // Without a node neither value can be read, yet the chimney tile still blinks from its load
    // test while the service tile does not.
    QCOMPARE(chimney.value(), QStringLiteral("--"));
    QCOMPARE(chimney.blink(), true);
    QCOMPARE(service.value(), QStringLiteral("--"));
    QCOMPARE(service.blink(), false);
}

void TestOverviewTiles::selection_data()
{
    QTest::addColumn<QString>("tileClass");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("model");

    QTest::newRow("chimney sweep") << "ChimneyOverview" << "LoadTestMenuScreen" << "LoadTestDataModel";
    QTest::newRow("service") << "ServiceStatusOverview" << "MultipleListViews" << "ServiceNotificationDataModel";
}

void TestOverviewTiles::selection()
{
    QFETCH(QString, tileClass);
    QFETCH(QString, page);
    QFETCH(QString, model);
    AnchorUnit *unit = anchor();
    // Opened at any access level and whatever the tile shows.
    for (auto level : {InstallerModeType::User, InstallerModeType::Installer}) {
        UnitBench::setAccessLevel(level);
        // Cleared for each level, so each pass must build exactly one model.
        m_made.clear();
        // The tile is created by class name and deleted at the end of each pass.
        std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(TileFactory::instance().createForUnit(tileClass, unit));
        QVERIFY(tile);
        // Created before onSelected, so it records the navigation the tile starts.
        NavigationProbe probe;
        tile->onSelected();
        QCOMPARE(probe.opened.size(), 1);
        QCOMPARE(probe.opened.at(0).page, page);
        // The same single request string as in every other selection test of this file.
        QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
        QCOMPARE(m_made, QStringList {model});
    }
}

void TestOverviewTiles::holidayTile_data()
{
    // Zone 1 (subtype 0x03) takes firstStart and firstEnd; zone 2 takes secondStart and the same
    // end.
    QTest::addColumn<KVODate>("firstStart");
    QTest::addColumn<KVODate>("firstEnd");
    QTest::addColumn<KVODate>("secondStart");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line3");

    const KVODate notSet;
    const KVODate now(Now);
    const KVODate later = kvoDate(2026, 12, 20, 8, 0);
    const KVODate end = kvoDate(2026, 12, 27, 18, 30);
    const KVODate earlier = kvoDate(2026, 12, 1, 8, 0);
    // A holiday counts only when both zones share the start, so "zones disagree" is not set.
    // Against Now the start is inclusive and the end exclusive: "started now" is active, "ends
    // now" is not. A future start gives HOLIDAY_SET with STARTS, an active one UNTIL, each
    // followed directly by day/month/year and hours:minutes.
    QTest::newRow("not set") << notSet << notSet << notSet << "HOLIDAY_NOT_SET" << "";
    QTest::newRow("zones disagree") << later << end << earlier << "HOLIDAY_NOT_SET" << "";
    QTest::newRow("set for later") << later << end << later << "HOLIDAY_SET" << "STARTS20/12/2026 08:00";
    QTest::newRow("started now") << now << end << now << "HOLIDAY_ACTIVE" << "UNTIL27/12/2026 18:30";
    QTest::newRow("running") << earlier << end << earlier << "HOLIDAY_ACTIVE" << "UNTIL27/12/2026 18:30";
    QTest::newRow("ends now") << earlier << now << earlier << "HOLIDAY_NOT_SET" << "";
    QTest::newRow("passed") << earlier << kvoDate(2026, 12, 2) << earlier << "HOLIDAY_NOT_SET" << "";
}

void TestOverviewTiles::holidayTile()
{
    QFETCH(KVODate, firstStart);
    QFETCH(KVODate, firstEnd);
    QFETCH(KVODate, secondStart);
    FunctionUnit *living = zone(0x03, 1, firstStart, firstEnd);
    zone(0x02, 2, secondStart, firstEnd);
    // Of the two zones, the one with subtype 0x03 is the holiday unit the data model finds.
    QCOMPARE(HolidayDataModel::findHolidayFunctionUnit(), living);

    HolidayOverview tile(living);
    QCOMPARE(tile.icon(), unselected + QStringLiteral("Holiday_program.png"));
    QCOMPARE(tile.iconSelected(), selected + QStringLiteral("Holiday_program.png"));
    tile.updateState();
    tile.updateWidgetContent();
    QTEST(tile.value(), "value");
    QTEST(detailKey(tile, "detailTextLine3"), "line3");
    QTEST(detailKey(tile, "bigItemValueText"), "value");
    QCOMPARE(detailKey(tile, "bigItemUnitText"), QStringLiteral("SYSTEM_HOLIDAY_MODE"));
    QCOMPARE(detailKey(tile, "headerNameText2"), QStringLiteral("HOLIDAY_MODE_TITLE"));
    QCOMPARE(detailKey(tile, "headerIcon"), tile.icon());
    QCOMPARE(detailKey(tile, "detailTextLine1"), QString());
    QCOMPARE(detailKey(tile, "detailIcon"), QString());
}

void TestOverviewTiles::holidayEndingBeforeTheDetailUpdate()
{
    // Five minutes after Now, so the holiday is active at first.
    const KVODate end = kvoDate(2026, 12, 15, 10, 5);
    FunctionUnit *living = zone(0x03, 1, kvoDate(2026, 12, 1), end);
    HolidayOverview tile(living);
    tile.updateState();
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailTextLine3"), QStringLiteral("UNTIL15/12/2026 10:05"));
    // The end passes before the next detail update: the line goes at once,
    // the value at the next refresh.
    m_clock->now = end.toQDateTime();
    tile.updateWidgetContent();
    QCOMPARE(tile.value(), QStringLiteral("HOLIDAY_ACTIVE"));
    QCOMPARE(detailKey(tile, "detailTextLine3"), QString());
    // updateState reads the moved clock and, since the end is exclusive, drops to not set.
    tile.updateState();
    QCOMPARE(tile.value(), QStringLiteral("HOLIDAY_NOT_SET"));
}

void TestOverviewTiles::holidayOfAPrimaryCircuit()
{
    // The only holiday unit is a primary hot-water circuit: its own end
    // datapoint carries the value.
    FunctionUnit *hotWater = m_home.unit(m_node, 0x0140, 0, 0x07, QStringLiteral("Hot water"), 1);
    // The start lies before Now and the end after it, written at sub-index 1 of the hot-water
    // indexes rather than the zone ones.
    m_home.bus.setValue(0, 1, HotWaterStart, 1, timestampBytes(kvoDate(2026, 12, 1)));
    m_home.bus.setValue(0, 1, HotWaterEnd, 1, timestampBytes(kvoDate(2026, 12, 20)));
    QCOMPARE(HolidayDataModel::findHolidayFunctionUnit(), hotWater);
    HolidayOverview tile(hotWater);
    tile.updateState();
    tile.updateWidgetContent();
    QCOMPARE(tile.value(), QStringLiteral("HOLIDAY_ACTIVE"));
    // A date given without a time shows as 00:00.
    QCOMPARE(detailKey(tile, "detailTextLine3"), QStringLiteral("UNTIL20/12/2026 00:00"));
}

void TestOverviewTiles::holidayWithoutEndDatapoint()
{
    // A zone of a subtype without holiday datapoints; another zone has one.
    FunctionUnit *plain = m_home.unit(m_node, 0x0101, 0, 0x05, QStringLiteral("Plain"), 1);
    // Zone 2 has an active holiday, yet the plain tile shows "--" and no until-line: it does not
    // borrow that holiday.
    zone(0x03, 2, kvoDate(2026, 12, 1), kvoDate(2026, 12, 20));
    HolidayOverview tile(plain);
    tile.updateState();
    tile.updateWidgetContent();
    QCOMPARE(tile.value(), QStringLiteral("--"));
    QCOMPARE(detailKey(tile, "bigItemValueText"), QStringLiteral("--"));
    QCOMPARE(detailKey(tile, "bigItemUnitText"), QStringLiteral("SYSTEM_HOLIDAY_MODE"));
    QCOMPARE(detailKey(tile, "detailTextLine3"), QString());
}

void TestOverviewTiles::holidaySelection()
{
    // Dates left unset: the tile opens its menu whatever the holiday state.
    FunctionUnit *living = zone(0x03, 1, KVODate(), KVODate());
    std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(
        TileFactory::instance().createForUnit(QStringLiteral("HolidayOverview"), living));
    QVERIFY(tile);
    NavigationProbe probe;
    tile->onSelected();
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, QStringLiteral("ListViewMenu"));
    QCOMPARE(probe.opened.at(0).modelClass, QStringLiteral("HolidayDataModel"));
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    auto *model = qobject_cast<HolidayDataModel *>(probe.topModel().get());
    QVERIFY(model);
    // The opened HolidayDataModel is given no function unit, whichever unit the tile stands on.
    QCOMPARE(model->functionUnit(), nullptr);
}

void TestOverviewTiles::operatingModeTile_data()
{
    QTest::addColumn<QVector<int>>("inputs"); // on, cooling available (twice), cooling selected
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("iconName");

    // Off needs only the on input at 0. With it at 1, the cooling inputs choose heating (both
    // available inputs at 0), automatic (available, not selected) or cooling (selected).
    QTest::newRow("off") << QVector<int> {0, 0, 0, 0} << "OPERATING_MODE_OFF" << "Mode_Off";
    QTest::newRow("heating") << QVector<int> {1, 0, 0, 0} << "OPERATING_MODE_HEATING" << "Mode_Heating";
    QTest::newRow("automatic") << QVector<int> {1, 1, 1, 0} << "OPERATING_MODE_AUTO_HEATING_COOLING" << "Mode_Auto";
    QTest::newRow("cooling") << QVector<int> {1, 1, 1, 1} << "OPERATING_MODE_COOLING" << "Mode_Cooling";
}

void TestOverviewTiles::operatingModeTile()
{
    QFETCH(QVector<int>, inputs);
    QFETCH(QString, iconName);
    setModeInputs(inputs);
    // Captures the log from before the tile is created, so lines written during construction
    // count.
    LogCapture log;
    std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(
        TileFactory::instance().createForNode(QStringLiteral("OperatingModeOverview"), m_node));
    QVERIFY(tile);
    // The mode is computed, not in the dictionary: its value entry looks
    // nothing up there.
    QCOMPARE(log.linesContaining(QStringLiteral("OBD Datapoint")), QStringList());
    // No icon before the first refresh.
    QCOMPARE(tile->icon(), QString());
    QCOMPARE(tile->iconSelected(), QString());
    tile->updateState();
    tile->updateWidgetContent();
    QTEST(tile->value(), "value");
    QCOMPARE(tile->icon(), unselected + iconName + QStringLiteral(".png"));
    QCOMPARE(tile->iconSelected(), selected + iconName + QStringLiteral(".png"));
    QCOMPARE(tile->blink(), false);
    QCOMPARE(detailKey(*tile, "headerNameText2"), QStringLiteral("OPERATING_MODE_SHORT_DESCRIPTION"));
    QCOMPARE(detailKey(*tile, "headerIcon"), tile->icon());
    QTEST(detailKey(*tile, "bigItemValueText"), "value");
    QCOMPARE(detailKey(*tile, "bigItemUnitText"), QStringLiteral("ENUM_OVERVIEW_CURRENT_VALUE"));
    // None of the four detail fields is used by this tile.
    for (const char *empty : {"detailIcon", "detailTextLine1", "detailTextLine2", "detailTextLine3"})
        QCOMPARE(detailKey(*tile, empty), QString());
}

void TestOverviewTiles::operatingModeWithoutModeSaysSo()
{
    // The master node lacks the inputs: there is no current mode.
    for (uint16_t input : ModeInputs)
        m_node->lacking.insert(input);
    OperatingModeOverview tile(m_node);
    tile.updateState();
    QCOMPARE(tile.currentModeIconName(), QString());
    QCOMPARE(tile.icon(), QString());
    QCOMPARE(tile.iconSelected(), QString());
    // No icon and no mode text: the tile and its panel say the mode is not
    // known, as any value that cannot be read, rather than stand empty.
    QCOMPARE(tile.value(), QStringLiteral("--"));
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "bigItemValueText"), QStringLiteral("--"));
}

void TestOverviewTiles::operatingModeWithoutANewModeKeepsItsIcons_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<int>("onInput");
    // Row one fails every read of the inputs; row two keeps reads working but writes 7 to the on
    // input.
    QTest::newRow("inputs unreadable") << true << 1;
    QTest::newRow("on input outside 0 and 1") << false << 7;
}

void TestOverviewTiles::operatingModeWithoutANewModeKeepsItsIcons()
{
    QFETCH(bool, unreadable);
    QFETCH(int, onInput);
    setModeInputs({1, 0, 0, 0});
    OperatingModeOverview tile(m_node);
    tile.updateState();
    const QString heating = unselected + QStringLiteral("Mode_Heating.png");
    QCOMPARE(tile.icon(), heating);

    // The derived mode gives the four modes or none; inputs it cannot read
    // or does not know give no new one, and the tile keeps what it showed.
    for (uint16_t input : ModeInputs)
        m_home.bus.failReadsOf(0, 1, input, 0, unreadable);
    setByte(ModeInputs[0], uint8_t(onInput));
    // Two refreshes, to show that keeping the last icon and value holds past a single refresh.
    for (int refresh = 0; refresh < 2; ++refresh) {
        tile.updateState();
        QCOMPARE(tile.icon(), heating);
        QCOMPARE(tile.iconSelected(), selected + QStringLiteral("Mode_Heating.png"));
        QCOMPARE(tile.value(), QStringLiteral("OPERATING_MODE_HEATING"));
    }
}

void TestOverviewTiles::operatingModeSelectionOutlivesTheTile()
{
    setModeInputs({1, 0, 0, 0});
    UnitBench::setAccessLevel(InstallerModeType::User);
    // Held by unique_ptr so the test can destroy the tile while its menu stays open.
    auto tile = std::make_unique<OperatingModeOverview>(m_node);
    NavigationProbe probe;
    tile->onSelected();
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, QStringLiteral("EnumListViewMenu"));
    QCOMPARE(probe.opened.at(0).modelClass, QStringLiteral("OperatingModeDataModel"));
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    // Shared ownership of the menu keeps it alive after the tile goes.
    const std::shared_ptr<DataModel> menu = probe.topModel();
    QVERIFY(menu);
    const int rows = menu->menuItems().size();
    QVERIFY(rows > 0);
    // The home screen rebuilds its tiles while the menu is up: the menu
    // still reads and writes its datapoint.
    tile.reset();
    menu->onEntry();
    QCOMPARE(menu->menuItems().size(), rows);
    // The description icon path has no 30x30 folder, unlike the tile icons, and still shows
    // heating after the tile is gone.
    QCOMPARE(menu->descriptionIcon(), QStringLiteral("qrc:/resources/images/unselected/Mode_Heating.png"));
}

// TestOverviewTiles is declared with Q_OBJECT in this .cpp, so its moc output is included right
// after the entry point.
TAVRINO_TEST_MAIN(TestOverviewTiles)
#include "tst_overviewtiles.moc"
