/*
 * Tests the function-group tiles against a simulated installation. Each test builds zone units on
 * node (0, 1) and writes bus values or fake activity fields. It then makes a tile, either directly
 * or through createZoneRepresentation, and checks its value, icon, blink, detail map or what
 * selecting it opens. ZoneUnit sends datapoint lookups to the node and lets a test hide or swap an
 * index or drop the activity; FakeMonitor gives another node a fixed status record, and
 * NavigationProbe records pages and notifications. Models for three class names are registered
 * once and log their names in m_made, which init clears before each test, along with the menu
 * lookup.
 */
#include "app/datamodel.h"
#include "app/functiongroupmenus.h"
#include "app/menudescription.h"
#include "app/metadatapointrepresentation.h"
#include "app/screenmodelfactory.h"
#include "app/tilefactory.h"
#include "app/unknownfunctiongrouprepresentation.h"
#include "appliance/appliancestate.h"
#include "menus/chzonerepresentation.h"
#include "menus/dhwzonerepresentation.h"
#include "menus/functiongrouprepresentationfactory.h"
#include "fakeconsumeractivity.h"
#include "navigationprobe.h"
#include "simplefunctionunits.h"
#include "datapoints/itrendingstringmonitor.h"
#include "system/iconsumeractivity.h"
#include "tileinstallation.h"
#include "unitbench.h"
#include "stubmenu.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// Group part of the function-group type of every unit zone() makes; zoneFactory pairs it with
// further subtypes.
const uint16_t ZoneGroup = 0x0101;

using FakeActivity = FakeConsumerActivity;

// A zone unit on a node of the tile installation: its datapoints are the
// node's at the zone's sub-index, less those it lacks; an index may stand in
// for another (a datapoint of the wrong kind).
class ZoneUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;

    // Resolves an index on the owning node. An index in lacking yields nullptr, an index in
    // swapped is read at its replacement, and a negative subIndex means the unit's own sub-index.
    // With swapped {0x3463 -> 0x5405} and sub-index 1, a request for (0x3463, -1) returns the
    // node's (0x5405, 1).
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        if (lacking.contains(objectIndex))
            return nullptr;
        const uint16_t index = swapped.value(objectIndex, objectIndex);
        return getNode()->getMetaDataPoint(index, subIndex < 0 ? getSubIndex() : subIndex);
    }
    // Returns the embedded fake only while withActivity holds; a test clears it to check a tile
    // that finds no activity.
    IConsumerActivity *getConsumerActivity() override { return withActivity ? &activity : nullptr; }

    // Tests write demand, mode, holiday and openTherm here before or between refreshes; the tile
    // reaches them through getConsumerActivity.
    FakeActivity activity;
    bool withActivity = true;
    // Indexes for which getMetaDataPoint answers nullptr, as if the unit had no such datapoint.
    QSet<uint16_t> lacking;
    // Maps a requested index to the one actually read, so a datapoint of another kind sits under
    // the requested index.
    QHash<uint16_t, uint16_t> swapped;
};

// A tile that shows the flow temperature and overrides no filler.
class FlowTile : public SpecializedFunctionGroupRepresentation
{
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;
    // Binds the value to entry 0x5405 at the unit's own sub-index (the -1) and sets the unit text
    // that baseTileMapAndValue expects in the big item.
    void setupDatapoints() override
    {
        setValueRepresentation(MetaDataPointRepresentation::create(functionUnit()->getMetaDataPoint(0x5405, -1), true));
        setUnitText(QStringLiteral("FLOW"));
    }
};

// A status record as the producer's node last read it.
class FakeMonitor : public ITrendingStringMonitor
{
public:
    // Hands out the stored record; the other checks all answer false, so the record is the only
    // part a test varies.
    HmiTrendingString getTrendingString() override { return record; }
    bool isServiceNotificationFlagSet() override { return false; }
    bool isWaterPressureAvailable() override { return false; }
    bool isStatusByte3Bit1Set() override { return false; }
    bool isDHWOpenThermPresent() override { return false; }
    bool isPowerDownResetRequired() override { return false; }
    void trendingStringChanged(HmiTrendingString) override {}

    // standbyLine sets byte2Bits[4] here before attaching the monitor to the boiler node.
    HmiTrendingString record;
};

// The models the tiles open, made empty; the factory's class name is noted.
} // namespace

// The function-group tiles: the tile base's map and selection, the entry of
// units without a tile, and the zone tiles.
class TestFunctionGroupTiles : public QObject
{
    Q_OBJECT

    static inline const QString small = QStringLiteral("qrc:/resources/images/unselected/30x30/");

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void baseTileMapAndValue();
    void selectionThroughTheMenuLookup();
    void unknownEntrySelection();
    void zoneIcon_data();
    void zoneIcon();
    void demandBlink();
    void zoneDetailLines_data();
    void zoneDetailLines();
    void roomTemperaturePolling();
    void pollWaitStopsGrowingAtOneHour();
    void flowTemperatureWithoutRoom();
    void offRule_data();
    void offRule();
    void standbyLine_data();
    void standbyLine();
    void zoneSelection_data();
    void zoneSelection();
    void processHeatTile();
    void zoneFactory_data();
    void zoneFactory();

private:
    ZoneUnit *zone(uint8_t subtype, int subIndex = 1, const QString &name = QStringLiteral("Living room"));
    // Writes value to the bus at (index, subIndex) on node (0, 1), as a signed 16-bit count of
    // tenths, low byte first.
    void setTenths(uint16_t index, int subIndex, double value);
    // Byte 0 of the node's status record, and bit 4 of byte 2.
    void setStatus(uint8_t byte0, bool standby);

    // A fresh installation per test, set up in init and torn down in cleanup; m_node is its node
    // (0, 1), where every zone lives.
    TileInstallation m_home;
    TileInstallation::TileNode *m_node = nullptr;
    // The menu the lookup hands out in selectionThroughTheMenuLookup; its screen name is the page
    // that test expects to be opened.
    StubMenu m_menu;
    // Class names of the stub models created, in order, appended by the factories registered in
    // initTestCase.
    QStringList m_made;
};

void TestFunctionGroupTiles::initTestCase()
{
    TileInstallation::loadDictionary();
    // Each factory captures this and its class name, so each model it creates shows up in m_made;
    // the models themselves are empty StubModel instances.
    for (const char *name : {"SpecializedFunctionGroupDataModel", "CHZoneQuickselectDataModel",
                             "DHWZoneQuickselectDataModel"}) {
        const QString className = QString::fromLatin1(name);
        ScreenModelFactory::instance().registerUnitModel(className, [this, className](IFunctionUnit *) {
            m_made.append(className);
            return std::make_shared<StubModel>();
        });
    }
    m_menu.setScreenName(QStringLiteral("GraphicalMenu"));
}

void TestFunctionGroupTiles::cleanupTestCase()
{
    // The lookup is cleared before the dictionary is unloaded, so no lambda from the last test
    // outlives the run.
    FunctionGroupMenus::setLookup(nullptr);
    TileInstallation::unloadDictionary();
}

void TestFunctionGroupTiles::init()
{
    m_home.setUp();
    m_node = m_home.node(0, 1);
    // A status byte 0 of 0x03 sets both bits offRule treats as on: 0x02 keeps heating tiles on and
    // 0x01 keeps hot-water tiles on.
    setStatus(0x03, false);
    m_made.clear();
    // zoneSelection installs a lookup that captures a local menu by reference; clearing it here
    // keeps a later test from calling into that finished frame.
    FunctionGroupMenus::setLookup(nullptr);
}

void TestFunctionGroupTiles::cleanup()
{
    // Tests switch the access level; it goes back to User so the next test starts as a user.
    UnitBench::setAccessLevel(InstallerModeType::User);
    m_home.tearDown();
}

ZoneUnit *TestFunctionGroupTiles::zone(uint8_t subtype, int subIndex, const QString &name)
{
    // The type is group | variant 1 << 16 | subtype << 24, so subtype 0x07 gives 0x07010101. The
    // unit is added to the node, and the tests never delete it themselves.
    auto *unit = new ZoneUnit(m_node, ZoneGroup | (1u << 16) | (uint32_t(subtype) << 24), subIndex, name);
    m_node->addFunctionUnit(unit);
    return unit;
}

void TestFunctionGroupTiles::setTenths(uint16_t index, int subIndex, double value)
{
    // Rounds half away from zero: 45.25 becomes 452.5 and then 453, shown as 45.3 °C; 41.5 becomes
    // 415 and is written as bytes 0x9F 0x01.
    const auto tenths = int16_t(std::lround(value * 10));
    QByteArray bytes(2, '\0');
    // The masks keep a negative count's two's-complement bytes, so -1.0 is written as 0xF6 0xFF.
    bytes[0] = char(tenths & 0xFF);
    bytes[1] = char((tenths >> 8) & 0xFF);
    m_home.bus.setValue(0, 1, index, uint8_t(subIndex), bytes);
}

void TestFunctionGroupTiles::setStatus(uint8_t byte0, bool standby)
{
    // A 24-byte record for entry 0x503F, sub-index 0, of node (0, 1); bytes 10, 22 and 23 are
    // always 0xFF.
    QByteArray record(24, '\0');
    for (int byte : {10, 22, 23})
        record[byte] = char(0xFF);
    record[0] = char(byte0);
    record[2] = standby ? char(0x10) : char(0x00);
    m_home.bus.setValue(0, 1, 0x503F, 0, record);
    // The shared appliance state is cleared after each write of the record, so a test begins with
    // it empty.
    ApplianceState::instance().clear();
}

void TestFunctionGroupTiles::baseTileMapAndValue()
{
    ZoneUnit *unit = zone(0x02);
    setTenths(0x5405, 1, 40.0);
    FlowTile tile(unit);
    tile.init();
    tile.updateWidgetContent();

    const QVariantMap items = tile.detailItems();
    // All 18 keys are present even when empty; the loop keeps only the non-empty ones, which must
    // be the unit name and FlowTile's value and unit text.
    QCOMPARE(items.size(), 18);
    QVariantMap filled;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it.value().toString().isEmpty())
            filled.insert(it.key(), it.value());
    }
    QCOMPARE(filled.keys(), (QStringList {"bigItemUnitText", "bigItemValueText", "headerNameText2"}));
    QCOMPARE(filled.value("headerNameText2").toString(), QStringLiteral("Living room"));
    QCOMPARE(filled.value("bigItemUnitText").toString(), QStringLiteral("FLOW"));
    // Only the leading digits are checked, so the test does not depend on how the value is
    // formatted after 40.
    QVERIFY(filled.value("bigItemValueText").toString().startsWith(QStringLiteral("40")));

    // detailItems returns a map by value: editing the copy must leave the tile's own map equal to
    // items.
    QVariantMap copy = tile.detailItems();
    copy.insert(QStringLiteral("headerNameText2"), QStringLiteral("changed"));
    QCOMPARE(tile.detailItems(), items);

    // The value follows the entry, one signal per change.
    QSignalSpy changes(&tile, &MenuItemRepresentation::valueChanged);
    // 41.5 is written, then two refreshes follow. The first sees the change and emits
    // valueChanged; the second sees the same value and must not emit again.
    setTenths(0x5405, 1, 41.5);
    tile.updateState();
    tile.updateState();
    QCOMPARE(changes.size(), 1);
    QVERIFY(tile.value().startsWith(QStringLiteral("41")));
}

void TestFunctionGroupTiles::selectionThroughTheMenuLookup()
{
    ZoneUnit *unit = zone(0x02);
    // The lookup answers m_menu only for this unit's exact type and nullptr for any other.
    FunctionGroupMenus::setLookup([this, unit](uint32_t type) {
        return type == unit->getFunctionGroupType() ? &m_menu : nullptr;
    });
    // User and installer take the same path here. Each opens GraphicalMenu and creates one
    // SpecializedFunctionGroupDataModel, which puts two names in m_made.
    for (auto level : {InstallerModeType::User, InstallerModeType::Installer}) {
        UnitBench::setAccessLevel(level);
        NavigationProbe probe;
        SpecializedFunctionGroupRepresentation tile(unit);
        tile.init();
        tile.onSelected();
        QCOMPARE(probe.opened.size(), 1);
        QCOMPARE(probe.opened.at(0).page, QStringLiteral("GraphicalMenu"));
        QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    }
    QCOMPARE(m_made, (QStringList {"SpecializedFunctionGroupDataModel", "SpecializedFunctionGroupDataModel"}));
}

void TestFunctionGroupTiles::unknownEntrySelection()
{
    // Subtype 0x0E makes no zone tile (zoneFactory's row 14 gives the unknown entry), so the entry
    // is built directly.
    ZoneUnit *unit = zone(0x0E);
    {
        UnitBench::setAccessLevel(InstallerModeType::Installer);
        NavigationProbe probe;
        UnknownFunctionGroupRepresentation entry(unit);
        QCOMPARE(entry.name(), QStringLiteral("Living room"));
        entry.onSelected();
        QCOMPARE(probe.opened.size(), 1);
        QCOMPARE(probe.opened.at(0).page, QStringLiteral("MultipleListViews"));
        QCOMPARE(probe.opened.at(0).modelClass, QStringLiteral("GenericFunctionGroupDataModel"));
        QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    }
    {
        // As a user the unknown entry pushes no page and only posts the access notice.
        UnitBench::setAccessLevel(InstallerModeType::User);
        NavigationProbe probe;
        UnknownFunctionGroupRepresentation entry(unit);
        entry.onSelected();
        QVERIFY(probe.opened.isEmpty());
        QCOMPARE(probe.notifications(), QStringList {QStringLiteral("1 UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED 5000")});

        // A plain entry does nothing.
        FunctionGroupRepresentation plain(unit);
        plain.onSelected();
        QVERIFY(probe.opened.isEmpty());
        // The count still includes the unknown entry's notice from above, so the plain entry added
        // none.
        QCOMPARE(probe.notifications().size(), 1);
    }
}

void TestFunctionGroupTiles::zoneIcon_data()
{
    QTest::addColumn<int>("value");       // -1: missing, -2: unreadable, -3: not an enumeration
    QTest::addColumn<QString>("icon");

    QTest::newRow("outdoor") << 5 << "Outdoor_sensor.png";
    QTest::newRow("time program") << 13 << "Scheduling.png";
    QTest::newRow("hot-water tank") << 9 << "DHW_v1.png";
    QTest::newRow("missing") << -1 << "All_zone.png";
    QTest::newRow("not an enumeration") << -3 << "All_zone.png";
    // A failed read falls back to a different icon than a missing entry or one of the wrong kind.
    QTest::newRow("unreadable") << -2 << "CH_On.png";
}

void TestFunctionGroupTiles::zoneIcon()
{
    QFETCH(int, value);
    QFETCH(QString, icon);

    ZoneUnit *unit = zone(0x07);
    // Each sentinel picks a way entry 0x3463 fails: hidden from the unit, failing bus reads at
    // sub-index 1, or swapped for 0x5405, which is not an enumeration.
    if (value == -1)
        unit->lacking.insert(0x3463);
    else if (value == -2)
        m_home.bus.failReadsOf(0, 1, 0x3463, 1);
    else if (value == -3)
        unit->swapped.insert(0x3463, 0x5405);
    else
        m_home.setByte(m_node, 0x3463, 1, uint8_t(value));

    std::unique_ptr<FunctionGroupRepresentation> tile(createZoneRepresentation(unit));
    QCOMPARE(tile->icon(), small + icon);
    // Both icon paths share the file name and differ only in the folder.
    QCOMPARE(tile->iconSelected(), QStringLiteral("qrc:/resources/images/selected/30x30/") + icon);
}

void TestFunctionGroupTiles::demandBlink()
{
    ZoneUnit *unit = zone(0x02);
    CHZoneRepresentation tile(unit);
    // Demands 0 to 6 in turn; only 2, 4 and 6 make the tile blink.
    for (int demand = 0; demand <= 6; ++demand) {
        unit->activity.demand = demand;
        tile.updateState();
        QCOMPARE(tile.blink(), demand == 2 || demand == 4 || demand == 6);
    }
    // The spy is attached after the loop, where demand 6 left the blink on. Going to 5 must emit
    // once with false, and the repeated refresh must emit nothing.
    QSignalSpy blinks(&tile, &MenuItemRepresentation::blinkChanged);
    unit->activity.demand = 5;
    tile.updateState();
    tile.updateState();
    QCOMPARE(blinks.size(), 1);
    QCOMPARE(blinks.at(0).at(0).toBool(), false);

    // Without an activity the blink stays as it is.
    unit->activity.demand = 6;
    tile.updateState();
    // Demand is set to 0 after the activity is hidden, so a blink turning off here would show the
    // tile still reading the activity.
    unit->withActivity = false;
    unit->activity.demand = 0;
    tile.updateState();
    QVERIFY(tile.blink());
}

void TestFunctionGroupTiles::zoneDetailLines_data()
{
    QTest::addColumn<bool>("openTherm");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("lines"); // detailIcon, then lines 1 to 3

    QTest::newRow("manual") << false << false << 1
                            << QStringList {small + "Manual_mode.png", "Comfort", "21.0 °C", "until 22:00"};
    QTest::newRow("holiday") << false << true << 2
                             << QStringList {small + "Holiday_program.png", "HOLIDAY", "21.0 °C", "until 22:00"};
    // OpenTherm takes precedence over holiday: no detail icon, the OPENTHERM_CONTROLLED line and
    // two blank lines.
    QTest::newRow("OpenTherm in holiday") << true << true << 2
                                          << QStringList {"", "OPENTHERM_CONTROLLED", "", ""};
    // Mode -1 only swaps the detail icon for CH_On.png; the lines stay as in the manual row.
    QTest::newRow("mode unreadable") << false << false << -1
                                     << QStringList {small + "CH_On.png", "Comfort", "21.0 °C", "until 22:00"};
}

void TestFunctionGroupTiles::zoneDetailLines()
{
    QFETCH(bool, openTherm);
    QFETCH(bool, holiday);
    QFETCH(int, mode);
    QFETCH(QStringList, lines);

    // Sub-index 3 appears in the header as CH3.
    ZoneUnit *unit = zone(0x02, 3);
    unit->activity.openTherm = openTherm;
    unit->activity.holiday = holiday;
    unit->activity.mode = mode;
    CHZoneRepresentation tile(unit);
    tile.updateWidgetContent();
    const QVariantMap items = tile.detailItems();
    QCOMPARE(items.size(), 18);
    QCOMPARE((QStringList {items.value("detailIcon").toString(), items.value("detailTextLine1").toString(),
                           items.value("detailTextLine2").toString(), items.value("detailTextLine3").toString()}),
             lines);
    QCOMPARE(items.value("headerIconText").toString(), QStringLiteral("CH3"));
    QCOMPARE(items.value("headerNameText2").toString(), QStringLiteral("Living room"));
    QCOMPARE(items.value("headerIcon").toString(), tile.icon());
}

void TestFunctionGroupTiles::roomTemperaturePolling()
{
    ZoneUnit *unit = zone(0x02);
    // The room entry 0x5404 fails to read, so the tile shows the flow temperature and keeps
    // polling. Entry 0x3463 set to 3 decides the icon checked once the room reading arrives.
    m_home.bus.failReadsOf(0, 1, 0x5404, 1);
    setTenths(0x5405, 1, 45.25);
    m_home.setByte(m_node, 0x3463, 1, 3);
    CHZoneRepresentation tile(unit);
    tile.updateWidgetContent();
    QCOMPARE(tile.value(), QStringLiteral("45.3 °C"));
    QCOMPARE(tile.detailItems().value("bigItemUnitText").toString(), QStringLiteral("FLOW_TEMP"));
    // Polling starts at 5000 ms and doubles on each failed poll, to 10000 and then 20000.
    QVERIFY(tile.pollTimer().isActive());
    QCOMPARE(tile.pollTimer().interval(), 5000);

    // pollRoomTemp is reached by name through the meta-object, so it must stay invokable under
    // that name.
    QVERIFY(QMetaObject::invokeMethod(&tile, "pollRoomTemp"));
    QCOMPARE(tile.pollTimer().interval(), 10000);
    QVERIFY(QMetaObject::invokeMethod(&tile, "pollRoomTemp"));
    QCOMPARE(tile.pollTimer().interval(), 20000);
    QVERIFY(tile.pollTimer().isActive());

    // Readable at last: the room temperature, for good.
    m_home.bus.failReadsOf(0, 1, 0x5404, 1, false);
    setTenths(0x5404, 1, 20.5);
    QSignalSpy icons(&tile, &MenuItemRepresentation::iconChanged);
    QVERIFY(QMetaObject::invokeMethod(&tile, "pollRoomTemp"));
    // A successful read stops the timer. The value switches to the room temperature, and the unit
    // text switches to ROOM_TEMP at the next content update.
    QVERIFY(!tile.pollTimer().isActive());
    QCOMPARE(tile.value(), QStringLiteral("20.5 °C"));
    tile.updateWidgetContent();
    QCOMPARE(tile.detailItems().value("bigItemUnitText").toString(), QStringLiteral("ROOM_TEMP"));
    QCOMPARE(tile.icon(), small + "Livingroom.png");

    // The tile follows the new entry only.
    setTenths(0x5404, 1, 21.0);
    tile.updateState();
    QCOMPARE(tile.value(), QStringLiteral("21.0 °C"));
}

void TestFunctionGroupTiles::pollWaitStopsGrowingAtOneHour()
{
    ZoneUnit *unit = zone(0x02);
    // Every read of the room entry fails, so each of the 25 polls doubles the wait until the cap.
    m_home.bus.failReadsOf(0, 1, 0x5404, 1);
    CHZoneRepresentation tile(unit);
    QList<int> waits;
    for (int poll = 0; poll < 25; ++poll) {
        QVERIFY(QMetaObject::invokeMethod(&tile, "pollRoomTemp"));
        waits.append(tile.pollTimer().interval());
    }
    // Poll n waits 5000 << (n + 1): 10000, 20000, 40000, and at poll 8 5000 << 9 = 2,560,000 ms.
    // Poll 9 would double to 5,120,000 but gets LongestPollMs, which every later poll keeps.
    QCOMPARE(waits.mid(0, 3), (QList<int> {10000, 20000, 40000}));
    QCOMPARE(waits.at(8), 5000 << 9);
    QCOMPARE(waits.at(9), CHZoneRepresentation::LongestPollMs);
    QCOMPARE(waits.last(), CHZoneRepresentation::LongestPollMs);
    // At the cap the timer still runs; only a successful read stops it.
    QVERIFY(tile.pollTimer().isActive());
}

void TestFunctionGroupTiles::flowTemperatureWithoutRoom()
{
    ZoneUnit *unit = zone(0x02);
    // Without a room entry the first poll ends polling at once, and the flow temperature stays as
    // the value.
    unit->lacking.insert(0x5404);
    setTenths(0x5405, 1, 30.0);
    CHZoneRepresentation tile(unit);
    QCOMPARE(tile.pollTimer().interval(), 5000);
    QVERIFY(QMetaObject::invokeMethod(&tile, "pollRoomTemp"));
    QVERIFY(!tile.pollTimer().isActive());
    QCOMPARE(tile.value(), QStringLiteral("30.0 °C"));
    tile.updateWidgetContent();
    QCOMPARE(tile.detailItems().value("bigItemUnitText").toString(), QStringLiteral("FLOW_TEMP"));

    // Neither: no value, no big item.
    unit->lacking.insert(0x5405);
    CHZoneRepresentation bare(unit);
    QCOMPARE(bare.value(), QStringLiteral("--"));
    bare.updateWidgetContent();
    QCOMPARE(bare.detailItems().value("bigItemValueText").toString(), QString());
}

void TestFunctionGroupTiles::offRule_data()
{
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("byte0");
    QTest::addColumn<bool>("off");

    // Byte 0 carries one on-bit per kind: 0x02 keeps heating tiles on and 0x01 hot-water tiles;
    // process heat ignores both.
    QTest::newRow("heating on") << 2 << 0x02 << false;
    QTest::newRow("heating off") << 2 << 0x01 << true;
    QTest::newRow("hot water on") << 7 << 0x01 << false;
    QTest::newRow("hot water off") << 7 << 0x02 << true;
    QTest::newRow("process heat never off") << 10 << 0x00 << false;
}

void TestFunctionGroupTiles::offRule()
{
    QFETCH(int, subtype);
    QFETCH(int, byte0);
    QFETCH(bool, off);

    ZoneUnit *unit = zone(uint8_t(subtype));
    // The room entry is hidden so the value is the 50.0 flow temperature, leaving OFF as the only
    // other text it can take.
    unit->lacking.insert(0x5404);
    setTenths(0x5405, 1, 50.0);
    setStatus(uint8_t(byte0), false);
    std::unique_ptr<FunctionGroupRepresentation> entry(createZoneRepresentation(unit));
    auto *tile = qobject_cast<SpecializedFunctionGroupRepresentation *>(entry.get());
    QVERIFY(tile);
    tile->updateState();
    // Only the tile's value becomes OFF; the big item in the detail map still shows the
    // temperature.
    QCOMPARE(tile->value(), off ? QStringLiteral("OFF") : QStringLiteral("50.0 °C"));
    tile->updateWidgetContent();
    QCOMPARE(tile->detailItems().value("bigItemValueText").toString(), QStringLiteral("50.0 °C"));

    // Back on: the temperature at the next refresh.
    setStatus(0x03, false);
    tile->updateState();
    QCOMPARE(tile->value(), QStringLiteral("50.0 °C"));
}

void TestFunctionGroupTiles::standbyLine_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("openTherm");
    QTest::addColumn<bool>("standby");

    // Standby shows in scheduling mode (0), with or without OpenTherm, and not in manual mode (1).
    QTest::newRow("scheduling") << 0 << false << true;
    QTest::newRow("scheduling, OpenTherm") << 0 << true << true;
    QTest::newRow("manual") << 1 << false << false;
}

void TestFunctionGroupTiles::standbyLine()
{
    QFETCH(int, mode);
    QFETCH(bool, openTherm);
    QFETCH(bool, standby);

    // The standby flag comes from another node: a boiler unit on node (0, 2) whose monitor has bit
    // 4 of byte 2 set.
    TileInstallation::TileNode *boiler = m_home.node(0, 2);
    FakeMonitor monitor;
    monitor.record.byte2Bits[4] = true;
    boiler->monitor = &monitor;
    m_home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
    ZoneUnit *unit = zone(0x02);
    unit->activity.mode = mode;
    unit->activity.openTherm = openTherm;
    CHZoneRepresentation tile(unit);
    tile.updateWidgetContent();
    const QVariantMap items = tile.detailItems();
    if (standby) {
        QCOMPARE(items.value("detailTextLine1").toString(), QStringLiteral("STANDBY"));
        for (const char *key : {"detailIcon", "detailTextLine2", "detailTextLine3"})
            QCOMPARE(items.value(key).toString(), QString());
    } else {
        QCOMPARE(items.value("detailTextLine1").toString(), QStringLiteral("Comfort"));
        QCOMPARE(items.value("detailIcon").toString(), small + "Manual_mode.png");
    }
    // monitor is a local, so the node's pointer is dropped before the local goes out of scope.
    boiler->monitor = nullptr;
}

void TestFunctionGroupTiles::zoneSelection_data()
{
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("model"); // made by name, if any
    QTest::addColumn<QString>("page");  // pushed, if any
    QTest::addColumn<QString>("notice");

    // The levels are stored as ints to fit the int column; zoneSelection turns them back with
    // InstallerModeEnum.
    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    // As a user, subtypes 2, 6 and 7 open the quick-select page with a CH or DHW model. Other
    // subtypes, and every subtype for an installer, get the list menu with the specialized model.
    QTest::newRow("user, direct") << 2 << user << "CHZoneQuickselectDataModel" << "ZoneQuickselectMenu" << "";
    QTest::newRow("user, fan convector") << 6 << user << "CHZoneQuickselectDataModel" << "ZoneQuickselectMenu" << "";
    QTest::newRow("user, swimming pool") << 4 << user << "SpecializedFunctionGroupDataModel" << "ListViewMenu" << "";
    QTest::newRow("installer, direct") << 2 << installer << "SpecializedFunctionGroupDataModel" << "ListViewMenu"
                                       << "";
    QTest::newRow("user, hot-water tank") << 7 << user << "DHWZoneQuickselectDataModel" << "ZoneQuickselectMenu"
                                          << "";
    QTest::newRow("user, time program") << 9 << user << "SpecializedFunctionGroupDataModel" << "ListViewMenu" << "";
    QTest::newRow("installer, hot-water tank") << 7 << installer << "SpecializedFunctionGroupDataModel"
                                               << "ListViewMenu" << "";
    QTest::newRow("user, process heat") << 10 << user << "SpecializedFunctionGroupDataModel" << "ListViewMenu" << "";
    // Subtype 32 has no parameter menu: no empty menu is pushed.
    QTest::newRow("user, subtype 32") << 32 << user << "" << "" << "1 UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED 5000";
    // An installer still gets MultipleListViews for subtype 32, with no model made under a
    // registered name.
    QTest::newRow("installer, subtype 32") << 32 << installer << "" << "MultipleListViews" << "";
}

void TestFunctionGroupTiles::zoneSelection()
{
    QFETCH(int, subtype);
    QFETCH(int, level);
    QFETCH(QString, page);

    // Every zone type but 32 has a parameter menu, as in the program.
    StubMenu listMenu;
    listMenu.setScreenName(QStringLiteral("ListViewMenu"));
    FunctionGroupMenus::setLookup([&listMenu](uint32_t type) -> MenuDescription * {
        // type >> 24 is the subtype; 0x20 is 32, the one subtype with no menu.
        return (type >> 24) == 0x20 ? nullptr : &listMenu;
    });
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(level));
    NavigationProbe probe;
    std::unique_ptr<FunctionGroupRepresentation> tile(createZoneRepresentation(zone(uint8_t(subtype))));
    tile->onSelected();
    // m_made.value(0) is the empty string when no model was made, which matches an empty model
    // column.
    QTEST(m_made.value(0), "model");
    QCOMPARE(probe.opened.size(), page.isEmpty() ? 0 : 1);
    if (!page.isEmpty()) {
        QCOMPARE(probe.opened.at(0).page, page);
        QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    }
    // Notifications are joined with |, so an empty notice column means none at all.
    QTEST(probe.notifications().join(QLatin1Char('|')), "notice");
}

void TestFunctionGroupTiles::processHeatTile()
{
    // Process heat at sub-index 2 with holiday on. The flow temperature is written at that
    // sub-index, and holiday must add nothing to the detail lines.
    ZoneUnit *unit = zone(0x0A, 2);
    unit->activity.holiday = true;
    setTenths(0x5405, 2, 60.0);
    std::unique_ptr<FunctionGroupRepresentation> entry(createZoneRepresentation(unit));
    auto *tile = dynamic_cast<ProcessHeatZoneRepresentation *>(entry.get());
    QVERIFY(tile);
    tile->updateWidgetContent();
    QVariantMap filled;
    const QVariantMap items = tile->detailItems();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it.value().toString().isEmpty())
            filled.insert(it.key(), it.value());
    }
    // Unlike FlowTile, the header icon is filled too; the detail icon and lines stay empty.
    QCOMPARE(filled.keys(),
             (QStringList {"bigItemUnitText", "bigItemValueText", "headerIcon", "headerNameText2"}));
    QCOMPARE(filled.value("bigItemUnitText").toString(), QStringLiteral("FLOW_TEMP"));

    // The hot-water tile labels its header with the zone number.
    std::unique_ptr<FunctionGroupRepresentation> hotWater(createZoneRepresentation(zone(0x07, 2)));
    auto *dhw = qobject_cast<DHWZoneRepresentation *>(hotWater.get());
    QVERIFY(dhw);
    dhw->updateWidgetContent();
    // Sub-index 2 gives DHW2, just as sub-index 3 gives CH3 for heating.
    QCOMPARE(dhw->detailItems().value("headerIconText").toString(), QStringLiteral("DHW2"));
}

void TestFunctionGroupTiles::zoneFactory_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<QString>("kind");

    // In the zone group, subtypes 1 and 6 give heating tiles, 9 and 32 hot-water tiles, 10 process
    // heat, and 0, 14 and 33 the unknown entry. The 0x0140 group gives no tile at all, so kind is
    // empty.
    QTest::newRow("1") << int(ZoneGroup) << 1 << "CHZoneRepresentation";
    QTest::newRow("6") << int(ZoneGroup) << 6 << "CHZoneRepresentation";
    QTest::newRow("9") << int(ZoneGroup) << 9 << "DHWZoneRepresentation";
    QTest::newRow("10") << int(ZoneGroup) << 10 << "ProcessHeatZoneRepresentation";
    QTest::newRow("32") << int(ZoneGroup) << 32 << "DHWZoneRepresentation";
    QTest::newRow("0") << int(ZoneGroup) << 0 << "UnknownFunctionGroupRepresentation";
    QTest::newRow("14") << int(ZoneGroup) << 14 << "UnknownFunctionGroupRepresentation";
    QTest::newRow("33") << int(ZoneGroup) << 33 << "UnknownFunctionGroupRepresentation";
    QTest::newRow("hot-water primary") << 0x0140 << 7 << "";
}

void TestFunctionGroupTiles::zoneFactory()
{
    QFETCH(int, group);
    QFETCH(int, subtype);
    QFETCH(QString, kind);

    // Built by hand rather than through zone(), since the group varies and the variant is 0 here.
    auto *unit = new ZoneUnit(m_node, uint32_t(group) | (uint32_t(subtype) << 24), 1, QStringLiteral("Zone"));
    m_node->addFunctionUnit(unit);
    std::unique_ptr<FunctionGroupRepresentation> entry(createZoneRepresentation(unit));
    QString made;
    if (entry) {
        made = QString::fromLatin1(entry->metaObject()->className());
        // For process heat the name comes from the dynamic_cast, so the check holds whatever
        // className() reports for that object.
        if (dynamic_cast<ProcessHeatZoneRepresentation *>(entry.get()))
            made = QStringLiteral("ProcessHeatZoneRepresentation");
        QCOMPARE(entry->name(), QStringLiteral("Zone"));
    }
    QCOMPARE(made, kind);
    // A null unit gives no tile.
    QVERIFY(!createZoneRepresentation(nullptr));

    // The tile factory makes the same tiles under their names.
    if (kind.endsWith(QStringLiteral("ZoneRepresentation"))) {
        registerZoneTiles();
        std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(
            TileFactory::instance().createForUnit(kind, unit));
        QVERIFY(tile);
        // The factory's tile must show the same icon as the one from createZoneRepresentation.
        QCOMPARE(tile->icon(), entry->icon());
    }
}

// The moc include after this line supplies the meta-object code for the Q_OBJECT class declared in
// this source file.
TAVRINO_TEST_MAIN(TestFunctionGroupTiles)
#include "tst_functiongrouptiles.moc"
