/*
 * Tests the cascade, buffer-tank, outdoor-sensor and water-pressure tiles, and
 * createFunctionGroupRepresentation, which picks a representation class from a unit's group,
 * variant and subtype. Each test builds TileUnits on node (0,1) with unit() and writes raw
 * little-endian values onto the installation's bus with set(). A datapoint is made absent through
 * a unit's lacking set, or unreadable with failReadsOf. initTestCase() replaces the screen-model
 * factories with recorders into m_made, so selection tests can check which models were built.
 * cleanup() restores the User access level that some tests raise.
 */
#include "app/datamodel.h"
#include "app/functiongroupmenus.h"
#include "app/menudescription.h"
#include "app/screenmodelfactory.h"
#include "app/tilefactory.h"
#include "app/unknownfunctiongrouprepresentation.h"
#include "appliance/appliancestate.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "menus/bufferrepresentation.h"
#include "menus/cascaderepresentation.h"
#include "menus/chzonerepresentation.h"
#include "menus/dhwzonerepresentation.h"
#include "menus/functiongrouprepresentationfactory.h"
#include "menus/outdoorsensorrepresentation.h"
#include "menus/waterpressurerepresentation.h"
#include "fakeschedule.h"
#include "navigationprobe.h"
#include "simplefunctionunits.h"
#include "tileinstallation.h"
#include "unitbench.h"
#include "stubmenu.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// A unit on a node of the tile installation: its datapoints are the node's
// at the asked sub-index (the unit's own for -1), less those it lacks; it
// may have a time program.
class TileUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;

    // Returns null for any index in lacking; otherwise forwards to the node, with sub-index -1
    // meaning the unit's own. The unit needs a node, since getNode() is used unchecked.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        if (lacking.contains(objectIndex))
            return nullptr;
        return getNode()->getMetaDataPoint(objectIndex, subIndex < 0 ? getSubIndex() : subIndex);
    }
    // Null by default, so tiles see no time program until a test sets one.
    ITimeProgram *getTimeProgram() override { return timeProgram; }

    // Indices that act as absent for this unit only; the node still holds them.
    QSet<uint16_t> lacking;
    ITimeProgram *timeProgram = nullptr;
};

// A week program whose switch point in force and next one the test sets.
class PointedWeek : public FakeWeekProgram
{
public:
    // Two activities, Eco and Comfort, with set points 45 and 60, under index 0x3506.
    PointedWeek()
        : FakeWeekProgram(0x3506, {QStringLiteral("Eco"), QStringLiteral("Comfort")}, {45.0, 60.0})
    {}
    // Both switch points are set by the test and may be null.
    ITimeProgramSwitchPoint *getActiveSwitchPoint() override { return active; }
    ITimeProgramSwitchPoint *getNextSwitchPoint() override { return next; }

    ITimeProgramSwitchPoint *active = nullptr;
    ITimeProgramSwitchPoint *next = nullptr;
};

class WeekProgram : public FakeTimeProgram
{
public:
    // Returns whatever week the test set, null by default, which allows testing a time program
    // without a week program.
    IWeekTimeProgram *getCurrentWeekTimeProgram() override { return week; }
    IWeekTimeProgram *week = nullptr;
};

// Packs the low size bytes of value, lowest first. For example, littleEndian(452, 2) gives 0xC4
// 0x01, and -40 with size 2 gives 0xD8 0xFF because the shifted value keeps its sign bits.
QByteArray littleEndian(qint64 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

// The cascade, buffer-tank, outdoor-sensor and water-pressure tiles, and the
// factory that picks the entry of any unit.
class TestUnitTiles : public QObject
{
    Q_OBJECT

    static inline const QString unselected = QStringLiteral("qrc:/resources/images/unselected/30x30/");
    static inline const QString selected = QStringLiteral("qrc:/resources/images/selected/30x30/");

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cascadeTiles_data();
    void cascadeTiles();
    void cascadeSelection();
    void bufferValue_data();
    void bufferValue();
    void bufferSchedule();
    void outdoorSensor_data();
    void outdoorSensor();
    void waterPressure();
    void autoFilling_data();
    void autoFilling();
    void waterPressureSelection();
    void factory_data();
    void factory();
    void factoryRegistersTiles();

private:
    TileUnit *unit(uint16_t group, uint8_t variant, uint8_t subtype, int subIndex = 0);
    void set(uint16_t index, int subIndex, qint64 raw, int size);
    void setStatusByte1(uint8_t byte1);

    TileInstallation m_home;
    TileInstallation::TileNode *m_node = nullptr;
    StubMenu m_menu;
    QStringList m_made;
};

// Both per-unit models and the node model are replaced by recorders that log a name into m_made
// and return a StubModel; the node recorder also notes whether it got a node.
// registerFunctionGroupTiles runs once here, so factoryRegistersTiles can check its registrations.
void TestUnitTiles::initTestCase()
{
    TileInstallation::loadDictionary();
    for (const char *name : {"SpecializedFunctionGroupDataModel", "GraphicalCascadeDataModel"}) {
        const QString className = QString::fromLatin1(name);
        ScreenModelFactory::instance().registerUnitModel(className, [this, className](IFunctionUnit *) {
            m_made.append(className);
            return std::make_shared<StubModel>();
        });
    }
    ScreenModelFactory::instance().registerNodeModel(QStringLiteral("AutoFillingDataModel"), [this](INode *node) {
        m_made.append(node ? QStringLiteral("AutoFillingDataModel over a node") : QStringLiteral("AutoFillingDataModel"));
        return std::make_shared<StubModel>();
    });
    // This screen name is what the plain cascade tile opens for an installer through the lookup.
    m_menu.setScreenName(QStringLiteral("GraphicalMenu"));
    registerFunctionGroupTiles();
}

void TestUnitTiles::cleanupTestCase()
{
    FunctionGroupMenus::setLookup(nullptr);
    TileFactory::instance().resetForTesting();
    TileInstallation::unloadDictionary();
}

// Status byte 1 goes back to 0 before every test, so a low-pressure flag set by one test does not
// reach the next. The lookup is cleared so that only cascadeSelection sees the stub menu.
void TestUnitTiles::init()
{
    m_home.setUp();
    m_node = m_home.node(0, 1);
    setStatusByte1(0x00);
    m_made.clear();
    FunctionGroupMenus::setLookup(nullptr);
}

void TestUnitTiles::cleanup()
{
    // Tests that raise the access level rely on this step to return to User.
    UnitBench::setAccessLevel(InstallerModeType::User);
    m_home.tearDown();
}

// The unit id packs the group into the low 16 bits, the variant into bits 16 to 23 and the subtype
// into bits 24 to 31, so unit(0x1001, 2, 4) gets 0x04021001. The name is the group as four hex
// digits, for example "Unit 0501".
TileUnit *TestUnitTiles::unit(uint16_t group, uint8_t variant, uint8_t subtype, int subIndex)
{
    auto *made = new TileUnit(m_node, group | (uint32_t(variant) << 16) | (uint32_t(subtype) << 24), subIndex,
                              QStringLiteral("Unit %1").arg(group, 4, 16, QLatin1Char('0')));
    m_node->addFunctionUnit(made);
    return made;
}

// Writes raw as size little-endian bytes to the given index and sub-index of node (0,1); the
// sub-index is cut to a byte.
void TestUnitTiles::set(uint16_t index, int subIndex, qint64 raw, int size)
{
    m_home.bus.setValue(0, 1, index, uint8_t(subIndex), littleEndian(raw, size));
}

// Writes a 24-byte record to index 0x503F: byte 0 is 0x03, bytes 10, 22 and 23 are 0xFF, byte 1 is
// the argument and the rest are zero. ApplianceState is cleared after the write; waterPressure
// relies on this when it switches byte 1 between 0x80 and 0x00 and expects the low-pressure line
// to come and go.
void TestUnitTiles::setStatusByte1(uint8_t byte1)
{
    QByteArray record(24, '\0');
    for (int byte : {10, 22, 23})
        record[byte] = char(0xFF);
    record[0] = char(0x03);
    record[1] = char(byte1);
    m_home.bus.setValue(0, 1, 0x503F, 0, record);
    ApplianceState::instance().clear();
}

void TestUnitTiles::cascadeTiles_data()
{
    QTest::addColumn<qint64>("power"); // raw hundredths; -1: unreadable, -2: absent
    QTest::addColumn<QString>("line1");

    // Raw hundredths become the shown value: 5725 gives 57.25, and 6000 drops the decimals to 60.
    // 123456789 (1234567.89) falls back to six significant digits in exponent form, 1.23457e+06.
    // Both failure kinds show "--".
    QTest::newRow("two decimals") << qint64(5725) << "Cascade power: 57.25";
    QTest::newRow("whole value") << qint64(6000) << "Cascade power: 60";
    QTest::newRow("a million and more") << qint64(123456789) << "Cascade power: 1.23457e+06";
    QTest::newRow("unreadable") << qint64(-1) << "--";
    QTest::newRow("absent") << qint64(-2) << "--";
}

void TestUnitTiles::cascadeTiles()
{
    QFETCH(qint64, power);
    QFETCH(QString, line1);

    QList<QVariantMap> maps;
    // Both cascade subtypes are built on the same node and values, so their detail maps must match
    // at the end; only subtype 4 yields the graphical subclass.
    for (uint8_t subtype : {uint8_t(3), uint8_t(4)}) {
        TileUnit *cascade = unit(0x1001, 2, subtype);
        set(0x5701, 0, 452, 2);
        set(0x5716, 0, 45, 4);
        if (power == -1)
            m_home.bus.failReadsOf(0, 1, 0x5717, 0);
        else if (power == -2)
            cascade->lacking.insert(0x5717);
        else
            set(0x5717, 0, power, 4);
        // The factory picks the class from the unit id; the unique_ptr owns the entry, which has
        // no parent.
        std::unique_ptr<FunctionGroupRepresentation> entry(createFunctionGroupRepresentation(cascade));
        auto *tile = qobject_cast<CascadeRepresentation *>(entry.get());
        QVERIFY(tile);
        QCOMPARE(bool(qobject_cast<CascadeGraphicalRepresentation *>(tile)), subtype == 4);
        QCOMPARE(tile->icon(), unselected + "Cascade.png");
        QCOMPARE(tile->iconSelected(), selected + "Cascade.png");
        QCOMPARE(tile->value(), QStringLiteral("45.2 °C"));
        // The detail lines' datapoints come next: their limits allow the
        // power of the largest row.
        m_node->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, 200000000, 0x11)};
        tile->updateWidgetContent();
        QCOMPARE(detailKey(*tile, "detailTextLine1"), line1);
        QCOMPARE(detailKey(*tile, "detailTextLine2"), QStringLiteral("Cascade set point: 45"));
        QCOMPARE(detailKey(*tile, "bigItemUnitText"), QStringLiteral("FLOW_TEMP"));
        QCOMPARE(detailKey(*tile, "bigItemValueText"), QStringLiteral("45.2 °C"));
        QCOMPARE(detailKey(*tile, "headerNameText2"), cascade->getName());
        QCOMPARE(detailKey(*tile, "detailIcon"), QString());
        maps.append(tile->detailItems());
    }
    // Subtype 3 and 4 tiles produce the same detail content.
    QCOMPARE(maps.at(0), maps.at(1));
}

void TestUnitTiles::cascadeSelection()
{
    TileUnit *plain = unit(0x1001, 2, 3);
    TileUnit *graphical = unit(0x1001, 2, 4);
    // The lookup returns the stub menu for any id, so the plain tile always has a menu to open.
    FunctionGroupMenus::setLookup([this](uint32_t) { return &m_menu; });
    for (auto level : {InstallerModeType::User, InstallerModeType::Installer}) {
        UnitBench::setAccessLevel(level);
        {
            NavigationProbe probe;
            std::unique_ptr<FunctionGroupRepresentation> tile(createFunctionGroupRepresentation(graphical));
            tile->onSelected();
            QCOMPARE(probe.opened.size(), 1);
            QCOMPARE(probe.opened.at(0).page, QStringLiteral("GraphicalCascadeScreen"));
            QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
        }
        // The plain tile's menu holds installers' rows only: a user hears
        // that, instead of getting an empty page.
        NavigationProbe probe;
        std::unique_ptr<FunctionGroupRepresentation> tile(createFunctionGroupRepresentation(plain));
        tile->onSelected();
        if (level == InstallerModeType::User) {
            QVERIFY(probe.opened.isEmpty());
            QCOMPARE(probe.notifications(),
                     QStringList {QStringLiteral("1 CASCADE_INSTALLER_ACCESS_REQUIRED_HINTTEXT 5000")});
        } else {
            QCOMPARE(probe.opened.size(), 1);
            QCOMPARE(probe.opened.at(0).page, QStringLiteral("GraphicalMenu"));
        }
    }
    // Three models in all: one GraphicalCascadeDataModel per level for the graphical tile, and one
    // SpecializedFunctionGroupDataModel for the installer's plain selection. The user's plain
    // selection built none.
    QCOMPARE(m_made, (QStringList {"GraphicalCascadeDataModel", "GraphicalCascadeDataModel",
                                   "SpecializedFunctionGroupDataModel"}));
}

void TestUnitTiles::bufferValue_data()
{
    QTest::addColumn<int>("type"); // -1: unreadable, -2: absent
    QTest::addColumn<QString>("value");

    QTest::newRow("tank off") << 0 << "OFF";
    QTest::newRow("type unreadable") << -1 << "OFF";
    QTest::newRow("one sensor") << 1 << "52.4 °C";
    QTest::newRow("type absent") << -2 << "52.4 °C";
}

void TestUnitTiles::bufferValue()
{
    QFETCH(int, type);
    QFETCH(QString, value);

    TileUnit *buffer = unit(0x0501, 2, 2);
    set(0x5501, 1, 524, 2);
    set(0x5501, 0, 100, 2); // the tile shows sub-index 1
    // With the temperature fixed at 52.4 °C from raw 524, only the tank type decides the value:
    // type 0 or an unreadable type gives OFF, while type 1 or an absent type gives the
    // temperature.
    if (type == -1)
        m_home.bus.failReadsOf(0, 1, 0x3501, 0);
    else if (type == -2)
        buffer->lacking.insert(0x3501);
    else
        m_home.setByte(m_node, 0x3501, 0, uint8_t(type));
    std::unique_ptr<FunctionGroupRepresentation> entry(createFunctionGroupRepresentation(buffer));
    auto *tile = qobject_cast<BufferRepresentation *>(entry.get());
    QVERIFY(tile);
    tile->updateState();
    QCOMPARE(tile->value(), value);
    QCOMPARE(tile->icon(), unselected + "Water_storage.png");
    tile->updateWidgetContent();
    // The big item shows the temperature whatever the tank type, OFF included.
    QCOMPARE(detailKey(*tile, "bigItemValueText"), QStringLiteral("52.4 °C"));
    QCOMPARE(detailKey(*tile, "bigItemUnitText"), QStringLiteral("TANK_TEMP"));
}

void TestUnitTiles::bufferSchedule()
{
    TileUnit *buffer = unit(0x0501, 2, 2);
    m_home.setByte(m_node, 0x3501, 0, 1);
    BufferRepresentation tile(buffer);
    tile.init();

    // No time program: the icon alone.
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailIcon"), unselected + "Scheduling.png");
    QCOMPARE(detailKey(tile, "detailTextLine1"), QString());
    QCOMPARE(detailKey(tile, "detailTextLine3"), QString());

    // The switch points share PointedWeek's names and set points: active is activity 1 from 6:00,
    // and next is activity 0 at 22:30.
    WeekProgram program;
    PointedWeek week;
    const QStringList names {QStringLiteral("Eco"), QStringLiteral("Comfort")};
    const QList<double> setPoints {45.0, 60.0};
    TimeProgramSwitchPoint active(1, &names, &setPoints);
    active.setHour(6);
    active.setActivityNumber(1);
    TimeProgramSwitchPoint next(3, &names, &setPoints);
    next.setHour(22);
    next.setMinute(30);
    next.setActivityNumber(0);
    buffer->timeProgram = &program;

    // A time program without a week program.
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailTextLine1"), QString());

    program.week = &week;
    week.active = &active;
    week.next = &next;
    tile.updateWidgetContent();
    // These two checks keep the comparisons below from passing on empty strings.
    QVERIFY(!active.activityName().isEmpty());
    QVERIFY(!next.switchTimeString().isEmpty());
    QCOMPARE(detailKey(tile, "detailTextLine1"), active.activityName());
    QCOMPARE(detailKey(tile, "detailTextLine2"), active.valueString());
    QCOMPARE(detailKey(tile, "detailTextLine3"), QStringLiteral("UNTIL") + next.switchTimeString());

    // No next switch point: line 3 empty, the others stay.
    week.next = nullptr;
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailTextLine1"), active.activityName());
    QCOMPARE(detailKey(tile, "detailTextLine3"), QString());

    // A tank's own program: its activities have no temperatures, so a slot's
    // temperature field (0.0 in the tank's days) is no set point to show.
    const QList<double> none;
    TimeProgramSwitchPoint tankPoint(1, &names, &none);
    tankPoint.setActivityNumber(1);
    // The week's set points are cleared as well as the point's list, so neither source offers a
    // temperature for activity 1.
    week.setPoints.clear();
    week.active = &tankPoint;
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailTextLine1"), QStringLiteral("Comfort"));
    QCOMPARE(detailKey(tile, "detailTextLine2"), QString());
    // A temperature of the switch point's own (the user activity) is one.
    tankPoint.setActivityNumber(TimeProgramSwitchPoint::kUserActivity);
    tankPoint.setValue(55.0);
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailTextLine2"), tankPoint.valueString());
}

void TestUnitTiles::outdoorSensor_data()
{
    QTest::addColumn<int>("season"); // -1: unreadable, -2: absent
    QTest::addColumn<bool>("withTemperature");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("value");

    QTest::newRow("summer") << 1 << true << "Summer" << "8.5 °C";
    QTest::newRow("season not listed") << 7 << true << "7" << "8.5 °C";
    QTest::newRow("season unreadable") << -1 << true << "--" << "8.5 °C";
    QTest::newRow("season absent") << -2 << true << "--" << "8.5 °C";
    QTest::newRow("no temperature") << 0 << false << "Winter" << "--";
}

void TestUnitTiles::outdoorSensor()
{
    QFETCH(int, season);
    QFETCH(bool, withTemperature);
    QFETCH(QString, line1);
    QFETCH(QString, value);

    // A sensor of sub-index 1: the temperature of sub-index 0, its own season.
    TileUnit *sensor = unit(0x0302, 1, 0, 1);
    set(0x501E, 0, 85, 2);
    set(0x501E, 1, -40, 2);
    // Sub-index 0 holds season 0, which reads "Winter" in the last row, so a tile reading the
    // wrong sub-index would show Winter instead of the row's line. Season 7 has no name and is
    // shown as its number.
    m_home.setByte(m_node, 0x50A7, 0, 0);
    if (season == -1)
        m_home.bus.failReadsOf(0, 1, 0x50A7, 1);
    else if (season == -2)
        sensor->lacking.insert(0x50A7);
    else
        m_home.setByte(m_node, 0x50A7, 1, uint8_t(season));
    // Raw 85 at sub-index 0 reads 8.5 °C, while the -40 at sub-index 1 would read -4.0 and must
    // not appear. Without 0x501E the value is "--" and both big-item keys are empty.
    if (!withTemperature)
        sensor->lacking.insert(0x501E);

    std::unique_ptr<FunctionGroupRepresentation> entry(createFunctionGroupRepresentation(sensor));
    auto *tile = qobject_cast<OutdoorSensorRepresentation *>(entry.get());
    QVERIFY(tile);
    QCOMPARE(tile->value(), value);
    QCOMPARE(tile->icon(), unselected + "Outdoor_sensor.png");
    QCOMPARE(tile->iconSelected(), selected + "Outdoor_sensor.png");
    tile->updateWidgetContent();
    QCOMPARE(detailKey(*tile, "detailTextLine1"), line1);
    QCOMPARE(detailKey(*tile, "bigItemValueText"), withTemperature ? value : QString());
    QCOMPARE(detailKey(*tile, "bigItemUnitText"), withTemperature ? QStringLiteral("OUTSIDE_TEMP") : QString());
}

void TestUnitTiles::waterPressure()
{
    // Raw 152 at 0x5016 reads 1.5 bar and raw 210 later reads 2.1 bar: hundredths shown with one
    // decimal.
    TileUnit *producer = unit(0x1001, 1, 0x21);
    set(0x5016, 0, 152, 2);
    WaterPressureRepresentation tile(producer);
    tile.init();
    tile.updateState();
    QCOMPARE(tile.value(), QStringLiteral("1.5 bar"));
    QCOMPARE(tile.icon(), unselected + "Pressure.png");

    // Byte 1 is set to 0x80 after init(), so the detail refresh must read the new record to show
    // the low-pressure line.
    setStatusByte1(0x80);
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "headerNameText2"), QStringLiteral("PRESSURE_WATER"));
    QCOMPARE(detailKey(tile, "headerIcon"), unselected + "Pressure.png");
    QCOMPARE(detailKey(tile, "bigItemUnitText"), QStringLiteral("PRESSURE_CURRENT"));
    QCOMPARE(detailKey(tile, "bigItemValueText"), QStringLiteral("1.5 bar"));
    QCOMPARE(detailKey(tile, "detailTextLine1"), QStringLiteral("PRESSURE_WATER_LOW"));

    // Cleared: gone at the next refresh; the value follows the bus.
    setStatusByte1(0x00);
    set(0x5016, 0, 210, 2);
    tile.updateState();
    QCOMPARE(tile.value(), QStringLiteral("2.1 bar"));
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailTextLine1"), QString());

    // Without the datapoint: "--" and an empty big item.
    producer->lacking.insert(0x5016);
    // A second tile built after the index is marked lacking; only its value and big item change,
    // not its icon.
    WaterPressureRepresentation bare(producer);
    bare.init();
    QCOMPARE(bare.value(), QStringLiteral("--"));
    bare.updateWidgetContent();
    QCOMPARE(detailKey(bare, "bigItemValueText"), QString());
    QCOMPARE(detailKey(bare, "bigItemUnitText"), QString());
    QCOMPARE(bare.icon(), unselected + "Pressure.png");
}

void TestUnitTiles::autoFilling_data()
{
    QTest::addColumn<int>("state"); // -1: unreadable, -2: absent
    QTest::addColumn<QString>("line1");

    QTest::newRow("filling") << 2 << "Filling";
    QTest::newRow("unreadable") << -1 << "--";
    QTest::newRow("absent") << -2 << "--";
}

void TestUnitTiles::autoFilling()
{
    QFETCH(int, state);
    QFETCH(QString, line1);

    TileUnit *filling = unit(0x030D, 0, 0);
    set(0x5016, 0, 152, 2);
    // State 2 shows "Filling"; an unreadable or absent state shows "--".
    if (state == -1)
        m_home.bus.failReadsOf(0, 1, 0x50AA, 0);
    else if (state == -2)
        filling->lacking.insert(0x50AA);
    else
        m_home.setByte(m_node, 0x50AA, 0, uint8_t(state));
    // The low-pressure line belongs to the plain tile only.
    setStatusByte1(0x80);
    // The factory gives units of group 0x030D the auto-filling subclass, whose header and pressure
    // value come from the same 0x5016 datapoint as the plain tile.
    std::unique_ptr<FunctionGroupRepresentation> entry(createFunctionGroupRepresentation(filling));
    auto *tile = qobject_cast<AutoFillingWaterPressureRepresentation *>(entry.get());
    QVERIFY(tile);
    tile->updateWidgetContent();
    QCOMPARE(detailKey(*tile, "detailTextLine1"), line1);
    QCOMPARE(detailKey(*tile, "headerNameText2"), QStringLiteral("PRESSURE_WATER"));
    QCOMPARE(detailKey(*tile, "bigItemValueText"), QStringLiteral("1.5 bar"));
}

void TestUnitTiles::waterPressureSelection()
{
    TileUnit *producer = unit(0x1001, 1, 0x21);
    TileUnit *filling = unit(0x030D, 0, 0);
    for (auto level : {InstallerModeType::User, InstallerModeType::Installer}) {
        UnitBench::setAccessLevel(level);
        {
            NavigationProbe probe;
            WaterPressureRepresentation tile(producer);
            tile.init();
            tile.onSelected();
            QVERIFY(probe.opened.isEmpty());
            QCOMPARE(probe.notifications(), QStringList {QStringLiteral("1 ACTION_NO_AVAILABLE 5000")});
        }
        NavigationProbe probe;
        std::unique_ptr<FunctionGroupRepresentation> tile(createFunctionGroupRepresentation(filling));
        tile->onSelected();
        QCOMPARE(probe.opened.size(), 1);
        QCOMPARE(probe.opened.at(0).page, QStringLiteral("WaterPressureFillingScreen"));
        QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    }
    // Only the filling tile's two selections built a model; the plain pressure tile built none.
    QCOMPARE(m_made, (QStringList {"AutoFillingDataModel", "AutoFillingDataModel"}));
}

void TestUnitTiles::factory_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<QString>("className");

    // Producer variant 1 maps to the unknown entry for subtypes 3 and 5. Variant 2 gives cascade
    // tiles only for subtypes 3 and 4, and any other cascade subtype or variant falls back to the
    // plain FunctionGroupRepresentation. Zones depend on subtype: 2 gives CHZoneRepresentation, 32
    // DHWZoneRepresentation, 14 unknown. Buffers accept other variants and subtypes too.
    QTest::newRow("producer 0x03") << 0x1001 << 1 << 0x03 << "UnknownFunctionGroupRepresentation";
    QTest::newRow("producer 0x05") << 0x1001 << 1 << 0x05 << "UnknownFunctionGroupRepresentation";
    QTest::newRow("cascade 3") << 0x1001 << 2 << 3 << "CascadeRepresentation";
    QTest::newRow("cascade 4") << 0x1001 << 2 << 4 << "CascadeGraphicalRepresentation";
    QTest::newRow("cascade 5") << 0x1001 << 2 << 5 << "FunctionGroupRepresentation";
    QTest::newRow("variant 0") << 0x1001 << 0 << 4 << "FunctionGroupRepresentation";
    QTest::newRow("variant 3") << 0x1001 << 3 << 3 << "FunctionGroupRepresentation";
    QTest::newRow("oil burner") << 0x1040 << 0 << 0 << "UnknownFunctionGroupRepresentation";
    QTest::newRow("buffer") << 0x0501 << 2 << 2 << "BufferRepresentation";
    QTest::newRow("buffer other variant") << 0x0501 << 1 << 7 << "BufferRepresentation";
    QTest::newRow("outdoor sensor") << 0x0302 << 1 << 0 << "OutdoorSensorRepresentation";
    QTest::newRow("auto filling") << 0x030D << 0 << 0 << "AutoFillingWaterPressureRepresentation";
    QTest::newRow("zone 2") << 0x0101 << 0 << 2 << "CHZoneRepresentation";
    QTest::newRow("zone 32") << 0x0101 << 0 << 32 << "DHWZoneRepresentation";
    QTest::newRow("zone 14") << 0x0101 << 0 << 14 << "UnknownFunctionGroupRepresentation";
    QTest::newRow("unlisted group") << 0x0314 << 0 << 0 << "UnknownFunctionGroupRepresentation";
}

void TestUnitTiles::factory()
{
    QFETCH(int, group);
    QFETCH(int, variant);
    QFETCH(int, subtype);
    QFETCH(QString, className);

    // The class name is read from the meta-object, so a subclass such as
    // CascadeGraphicalRepresentation is told apart from its base.
    TileUnit *made = unit(uint16_t(group), uint8_t(variant), uint8_t(subtype));
    std::unique_ptr<FunctionGroupRepresentation> entry(createFunctionGroupRepresentation(made));
    QVERIFY(entry);
    QCOMPARE(QString::fromLatin1(entry->metaObject()->className()), className);
    QCOMPARE(entry->name(), made->getName());
    // The factory returns an entry without a parent; the caller's unique_ptr deletes it.
    QVERIFY(!entry->parent());
    // Only the oil burner's unknown entry has an icon.
    if (className == QLatin1String("UnknownFunctionGroupRepresentation")) {
        const bool oil = group == 0x1040;
        QCOMPARE(entry->icon(), oil ? unselected + "Oil_burner.png" : QString());
        QCOMPARE(entry->iconSelected(), oil ? selected + "Oil_burner.png" : QString());
    }
    // The plain entry does nothing when selected.
    if (className == QLatin1String("FunctionGroupRepresentation")) {
        // Raised to Installer so that the empty selection cannot be put down to access rights;
        // cleanup() puts User back.
        UnitBench::setAccessLevel(InstallerModeType::Installer);
        NavigationProbe probe;
        entry->onSelected();
        QVERIFY(probe.opened.isEmpty());
        QVERIFY(probe.notifications().isEmpty());
    }
    // A null unit yields no entry.
    QVERIFY(!createFunctionGroupRepresentation(nullptr));
}

void TestUnitTiles::factoryRegistersTiles()
{
    // Each name in the list comes from registerFunctionGroupTiles in initTestCase; the failure
    // message names the missing one.
    const TileFactory &tiles = TileFactory::instance();
    for (const char *name : {"CascadeRepresentation", "CascadeGraphicalRepresentation", "BufferRepresentation",
                             "OutdoorSensorRepresentation", "WaterPressureRepresentation",
                             "AutoFillingWaterPressureRepresentation", "CHZoneRepresentation"})
        QVERIFY2(tiles.isRegistered(QString::fromLatin1(name)), name);
    // createForUnit builds a tile from its registered name for the given unit; the cast checks
    // that the right class came back.
    TileUnit *producer = unit(0x1001, 1, 0x21);
    std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(
        tiles.createForUnit(QStringLiteral("WaterPressureRepresentation"), producer));
    QVERIFY(qobject_cast<WaterPressureRepresentation *>(tile.get()));
    QCOMPARE(tile->icon(), unselected + "Pressure.png");
}

TAVRINO_TEST_MAIN(TestUnitTiles)
#include "tst_unittiles.moc"
