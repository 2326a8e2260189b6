/*
 * Tests the parameter menus registered for the function-group types: each description's class,
 * page and flags, and the titles built for a unit. It also tests the frame every builder shares,
 * in which rows from a menu table are filtered by their conditions, kept hidden or dropped, and
 * sorted. The fixtures hold a bench node named "Boiler - 1A" and, for each test, a fake
 * direct-zone unit whose datapoints at subindex Zone are seeded in init. Tests change the access
 * level and the OpenTherm byte 0x5414 before building. TableMenu supplies a small fixed table for
 * the frame tests, while the zone tests build the registered FG0101_A_02 menu, and the caller
 * deletes every built row.
 */
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/menuitemrepresentation.h"
#include "app/menurowtable.h"
#include "app/metadatapointrepresentation.h"
#include "appliance/rulesengine.h"
#include "benchaddress.h"
#include "datapoints/imetadatapoint.h"
#include "menus/menuscreens.h"
#include "menus/specializedfunctiongroupmenudescription.h"
#include "menus/specializedzonemenudescription.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "samplemenus.h"
#include "logcapture.h"
#include "unitbench.h"
#include "testmain.h"

#include <QResource>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A direct heating zone: group 0x0101, variant 1, subtype 2.
constexpr uint32_t DirectZone = 0x02010101;

// A menu of three zone datapoints written as a menu table, for the frame.
class TableMenu : public SpecializedFunctionGroupMenuDescription
{
public:
    TableMenu() { setName(QStringLiteral("TableMenu")); }

    // Counts calls to appendFunctionGroupMenuItems; it is mutable because that override is const.
    // noUnitNoRowsNoRules expects it to stay 0 when no unit is given.
    mutable int builds = 0;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *unit, QList<QObject *> &rows) const override
    {
        ++builds;
        // Each row names a datapoint index, an order (a higher order sorts first) and a condition.
        // OT reads datapoint 0x5414 of the unit, and the INST > 1 row passes only at installer
        // level in these tests. With OT 0 and a user, only 3410 and 3463 pass.
        static const MenuRow table[] = {
            {MenuRows::byKind, 0x3410, -1, 0.2F, RowAccess::AsDatapoint, "OT == 0"},
            {MenuRows::byKind, 0x340F, -1, 0.6F, RowAccess::AsDatapoint, "OT == 0 AND INST > 1"},
            {MenuRows::byKind, 0x3404, -1, 0.6F, RowAccess::AsDatapoint, "OT == 1"},
            {MenuRows::byKind, 0x3463, -1, 0.9F, RowAccess::AsDatapoint, "always"},
        };
        appendRows(unit, table, rows);
    }
};

// Each row as "<index in hexadecimal>" (its datapoint's), "-" when hidden.
QStringList indexesOf(const QList<QObject *> &rows)
{
    QStringList indexes;
    for (QObject *object : rows) {
        auto *row = qobject_cast<MetaDataPointRepresentation *>(object);
        // A row that is not a datapoint representation, or has no datapoint, shows as "?".
        QString text = row && row->getMetaDataPoint() ? QString::number(row->getMetaDataPoint()->getIndex(), 16)
                                                       : QStringLiteral("?");
        if (row && !row->visible())
            text.prepend(QLatin1Char('-'));
        indexes << text;
    }
    return indexes;
}

} // namespace

// The parameter menus of the function-group types: their descriptions and
// titles, the frame every builder follows, and the rows every zone shares.
class TestFunctionGroupMenus : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void descriptions_data();
    void descriptions();
    void titles_data();
    void titles();

    void noUnitNoRowsNoRules();
    void frame_data();
    void frame();
    void conditionsReadOncePerBuild();
    void hiddenRowsKept();
    void sortedByOrderThenName();

    void commonZoneRows_data();
    void commonZoneRows();
    void zoneIconAlwaysSettable();
    void parentDeviceTakenAtBuild();

private:
    QList<QObject *> buildZoneMenu();
    // Writes a one-byte value for the given index at the zone's subindex on the fake bus.
    void setByte(uint16_t index, uint8_t value) { m_bench.bus.setValue(Line, NodeId, index, Zone, QByteArray(1, char(value))); }

    SampleMenus m_menus;
    // The node's display name is read by the outdoor-sensor title at installer level and by the
    // ParentDevice row.
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    // Recreated in each init, since the unit holds pointers into m_bench's node and handler.
    std::unique_ptr<FakeFunctionUnit> m_zone;
};

void TestFunctionGroupMenus::initTestCase()
{
    QVERIFY(m_menus.setUp());
}

void TestFunctionGroupMenus::cleanupTestCase()
{
    m_menus.tearDown();
}

void TestFunctionGroupMenus::init()
{
    m_bench.setUp();
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    m_zone->functionGroupType = DirectZone;
    m_zone->ownSubIndex = Zone;
    // Text values carry their terminating NUL: 12 bytes for "Living room" and 7 for "Zone 1".
    m_bench.bus.setValue(Line, NodeId, 0x340F, Zone, QByteArray("Living room", 12));
    m_bench.bus.setValue(Line, NodeId, 0x3410, Zone, QByteArray("Zone 1", 7));
    setByte(0x3404, 1);
    setByte(0x3463, 3);
    // OpenTherm starts off, so only the OT == 0 rows pass unless a test rewrites this byte.
    setByte(0x5414, 0);
    // Tests start at user level, and cleanup returns there because several tests raise it.
    UnitBench::setAccessLevel(InstallerModeType::User);
}

void TestFunctionGroupMenus::cleanup()
{
    UnitBench::setAccessLevel(InstallerModeType::User);
    // The unit is released before the bench it points into.
    m_zone.reset();
    m_bench.tearDown();
}

// Builds FG0101_A_02, the menu registered for DirectZone, or returns an empty list if none is
// found. The caller deletes the rows.
QList<QObject *> TestFunctionGroupMenus::buildZoneMenu()
{
    MenuDescription *menu = getFunctionGroupMenuDescription(DirectZone);
    return menu ? menu->createMenuItems(m_zone.get()) : QList<QObject *>();
}

void TestFunctionGroupMenus::descriptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("zone");
    QTest::addColumn<bool>("keepsHidden");
    // Every menu in the table is expected on ListViewMenu with hidden items dropped; only
    // FG1001_B_04 below differs on both counts.
    const QString list = QStringLiteral("ListViewMenu");
    const struct
    {
        const char *name;
        const char *className;
        bool zone;
    } menus[] = {
        {"FG0101_A_01", "ZoneDisabledMenuDescription", true},
        {"FG0101_A_02", "ZoneDirectMenuDescription", true},
        {"FG0101_A_03", "ZoneMixingMenuDescription", true},
        {"FG0101_A_04", "ZoneSwimmingPoolMenuDescription", true},
        {"FG0101_A_05", "ZoneHighTempMenuDescription", true},
        {"FG0101_A_06", "ZoneFanConvectorMenuDescription", true},
        {"FG0101_A_07", "ZoneDHWTankMenuDescription", true},
        {"FG0101_A_08", "ZoneElectricalTankMenuDescription", true},
        {"FG0101_A_09", "ZoneTimeProgramMenuDescription", true},
        {"FG0101_A_0A", "ZoneProcessHeatMenuDescription", true},
        {"FG0101_A_0B", "ZoneDHWLayeredMenuDescription", true},
        {"FG0101_A_0C", "ZoneDHWBicMenuDescription", true},
        {"FG0101_A_0D", "ZoneDHWCommercialMenuDescription", true},
        {"FG0140_X_00", "DHWPrimaryMenuDescription", false},
        {"FG0501_B_01", "BufferTankDisabledMenuDescription", false},
        {"FG0501_B_02", "BufferTankOneSensorMenuDescription", false},
        {"FG0501_B_03", "BufferTankTwoSensorMenuDescription", false},
        {"FG0302_A_00", "OutdoorSensorMenuDescription", false},
        {"FG1001_B_03", "ProducerManagerAlgorithmB", false},
        {"FG1001_A_01", "GasBoilerMenuDescription", false},
        {"FG1001_A_61", "OilBoilerMenuDescription", false},
        {"FG1001_A_62", "OilModulatingBoilerMenuDescription", false},
        {"FG1001_A_41", "HeatPumpMenuDescription", false},
        {"FG030D_X_00", "AutoFillingMenuDescription", false},
    };
    for (const auto &menu : menus)
        QTest::newRow(menu.name) << menu.name << menu.className << list << menu.zone << false;
    QTest::newRow("FG1001_B_04") << "FG1001_B_04"
                                 << "ProducerManagerAlgorithmC"
                                 << "MultipleIconListViews" << false << true;
}

void TestFunctionGroupMenus::descriptions()
{
    QFETCH(QString, name);
    MenuDescription *menu = MenuDescriptionManager::instance().findMenuDescription(name);
    QVERIFY(menu);
    QCOMPARE(menu->name(), name);
    QTEST(QString::fromLatin1(menu->metaObject()->className()), "className");
    QTEST(menu->screenName(), "page");
    QVERIFY(qobject_cast<SpecializedFunctionGroupMenuDescription *>(menu));
    QTEST(qobject_cast<SpecializedZoneMenuDescription *>(menu) != nullptr, "zone");
    // Every function-group description builds from a unit and is never a wizard.
    QVERIFY(menu->isFunctionUnitBased());
    QTEST(menu->keepsHiddenItems(), "keepsHidden");
    QVERIFY(!menu->isWizard());
    // Titles come from titleForFunctionUnit, so the plain title and description stay empty.
    QCOMPARE(menu->title(), QString());
    QCOMPARE(menu->description(), QString());
}

void TestFunctionGroupMenus::titles_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<QString>("title");
    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    // Zone, hot-water and buffer-tank titles lead with the unit's name when a unit is given. The
    // outdoor sensor leads with the node's name only at installer level. Cascade titles never
    // carry a prefix, and the heat pump's title is the unit's name alone.
    QTest::newRow("zone") << "FG0101_A_02" << user << true << "Living room: Zone setup";
    QTest::newRow("zone without unit") << "FG0101_A_0D" << user << false << "Zone setup";
    QTest::newRow("hot water") << "FG0140_X_00" << installer << true << "Living room: Hot-water setup";
    QTest::newRow("buffer tank without unit") << "FG0501_B_01" << user << false << "Buffer tank setup";
    QTest::newRow("buffer tank") << "FG0501_B_03" << user << true << "Living room: Buffer tank setup";
    QTest::newRow("outdoor sensor, user") << "FG0302_A_00" << user << true << "Outdoor sensor setup";
    QTest::newRow("outdoor sensor, installer")
        << "FG0302_A_00" << installer << true << "Boiler - 1A: Outdoor sensor setup";
    QTest::newRow("outdoor sensor, chimney sweep, no unit")
        << "FG0302_A_00" << int(InstallerModeType::Chimney) << false << "Outdoor sensor setup";
    QTest::newRow("cascade B") << "FG1001_B_03" << installer << true << "Cascade setup";
    QTest::newRow("cascade C") << "FG1001_B_04" << user << true << "Cascade setup";
    QTest::newRow("heat pump") << "FG1001_A_41" << user << true << "Living room";
    QTest::newRow("auto filling without unit") << "FG030D_X_00" << user << false << "";
}

void TestFunctionGroupMenus::titles()
{
    QFETCH(QString, menu);
    QFETCH(int, accessLevel);
    QFETCH(bool, withUnit);
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(accessLevel));
    auto *description = qobject_cast<SpecializedFunctionGroupMenuDescription *>(
        MenuDescriptionManager::instance().findMenuDescription(menu));
    QVERIFY(description);
    QTEST(description->titleForFunctionUnit(withUnit ? m_zone.get() : nullptr), "title");
}

void TestFunctionGroupMenus::noUnitNoRowsNoRules()
{
    ConditionValue &access = RulesEngine::instance().installerCondition;
    // Reading the condition first clears its dirty flag, so a dirty flag seen later could only
    // come from the build.
    access.getValue(m_zone.get());
    QVERIFY(!access.isDirty());
    TableMenu menu;
    // A null unit yields no rows without calling the table builder or touching the condition.
    QCOMPARE(menu.createMenuItems(nullptr), QList<QObject *>());
    QCOMPARE(menu.builds, 0);
    QVERIFY(!access.isDirty());
    // A registered description behaves the same way with a null unit.
    QCOMPARE(MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("FG0501_B_02"))
                 ->createMenuItems(nullptr),
             QList<QObject *>());
}

void TestFunctionGroupMenus::frame_data()
{
    QTest::addColumn<int>("openTherm"); // 0x5414; -1: the unit has none
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<QStringList>("rows");
    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    // Installer with OT 0: 3410 (OT == 0), 340f (OT == 0 AND INST > 1) and 3463 pass. Sorted by
    // falling order that is 0.9, 0.6, then 0.2.
    QTest::newRow("OT 0, installer") << 0 << installer << QStringList{"3463", "340f", "3410"};
    QTest::newRow("OT 0, user") << 0 << user << QStringList{"3463", "3410"};
    QTest::newRow("OT 1") << 1 << installer << QStringList{"3463", "3404"};
    // A condition without its datapoint is -1: OT == 0 and OT == 1 fail.
    QTest::newRow("no OT") << -1 << installer << QStringList{"3463"};
}

void TestFunctionGroupMenus::frame()
{
    QFETCH(int, openTherm);
    QFETCH(int, accessLevel);
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(accessLevel));
    // -1 removes 0x5414 from the unit, so the conditions see the datapoint as absent.
    if (openTherm < 0)
        m_zone->missingIndexes << 0x5414;
    else
        setByte(0x5414, uint8_t(openTherm));
    LogCapture log;
    TableMenu menu;
    const QList<QObject *> rows = menu.createMenuItems(m_zone.get());
    QTEST(indexesOf(rows), "rows");
    // The missing datapoint is logged exactly when it was removed.
    QCOMPARE(log.contains(QStringLiteral("Datapoint 5414 not found")), openTherm < 0);
    qDeleteAll(rows);
}

void TestFunctionGroupMenus::conditionsReadOncePerBuild()
{
    TableMenu menu;
    FakeBusQuery::Address openTherm;
    openTherm.line = Line;
    openTherm.node = NodeId;
    openTherm.index = 0x5414;
    openTherm.subIndex = Zone;
    // Counts bus reads of the OpenTherm byte at the zone's subindex.
    const auto otReads = [&] { return m_bench.bus.reads.count(openTherm); };
    const int before = otReads();
    qDeleteAll(menu.createMenuItems(m_zone.get()));
    // Three rows test OT, one read.
    QCOMPARE(otReads(), before + 1);
    // The next build reads again: the zone became OpenTherm meanwhile.
    setByte(0x5414, 1);
    const QList<QObject *> rows = menu.createMenuItems(m_zone.get());
    QCOMPARE(otReads(), before + 2);
    // With OT 1, 3404 replaces 3410 and 340f.
    QCOMPARE(indexesOf(rows), (QStringList{"3463", "3404"}));
    qDeleteAll(rows);
}

void TestFunctionGroupMenus::hiddenRowsKept()
{
    TableMenu menu;
    // Rows whose conditions fail stay in the list with visible false instead of being dropped. At
    // user level with OT 0, 3404 fails OT == 1 and 340f fails INST > 1.
    menu.setKeepHiddenItems(true);
    const QList<QObject *> rows = menu.createMenuItems(m_zone.get());
    // Hidden rows stay, invisible, sorted with the others ("Zone function"
    // before "Zone name").
    QCOMPARE(indexesOf(rows), (QStringList{"3463", "-3404", "-340f", "3410"}));
    qDeleteAll(rows);
}

void TestFunctionGroupMenus::sortedByOrderThenName()
{
    QList<QObject *> rows;
    const struct
    {
        const char *name;
        float order;
    } made[] = {{"b", 0.5F}, {"a", 0.1F}, {"c", 0.9F}, {"a", 0.5F}, {"B", 0.5F}};
    for (const auto &row : made) {
        auto *item = new MenuItemRepresentation();
        item->setName(QString::fromLatin1(row.name));
        item->setOrder(row.order);
        rows << item;
    }
    sortMenuItems(rows);
    QStringList names;
    for (QObject *row : rows)
        names << row->property("name").toString() + QString::number(double(qobject_cast<MenuItemRepresentation *>(row)->order()));
    // Falling order; equal orders by name, upper case first.
    QCOMPARE(names, (QStringList{"c0.9", "B0.5", "a0.5", "b0.5", "a0.1"}));
    qDeleteAll(rows);
}

void TestFunctionGroupMenus::commonZoneRows_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("openTherm");
    QTest::addColumn<QStringList>("rows");
    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    // Users see only the friendly name and the icon, and installer and advanced levels add four
    // more rows. The lists are in the expected sort order, because the comparison is ordered.
    const QStringList forUsers{"ZoneFriendlyName", "ZoneIcon"};
    const QStringList forInstallers{"CurrentZoneType", "ZoneFriendlyName", "ZoneIcon",
                                    "GenericFunctionGroup", "ZoneShortName", "ParentDevice"};
    QTest::newRow("user") << user << 0 << forUsers;
    // Turning OpenTherm on puts its row in front.
    QTest::newRow("user, OpenTherm") << user << 1 << QStringList("ZoneShowOpenThermPresent") + forUsers;
    QTest::newRow("installer") << installer << 0 << forInstallers;
    QTest::newRow("advanced, OpenTherm")
        << int(InstallerModeType::Advanced) << 1 << QStringList("ZoneShowOpenThermPresent") + forInstallers;
}

void TestFunctionGroupMenus::commonZoneRows()
{
    QFETCH(int, accessLevel);
    QFETCH(int, openTherm);
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(accessLevel));
    setByte(0x5414, uint8_t(openTherm));
    const QList<QObject *> rows = buildZoneMenu();
    // The zone's own rows come beside these; only the common ones are looked at.
    static const QStringList common{"ZoneShowOpenThermPresent", "CurrentZoneType", "ZoneFriendlyName", "ZoneIcon",
                                    "GenericFunctionGroup", "ZoneShortName", "ParentDevice"};
    QList<QObject *> commonRows;
    for (QObject *row : rows) {
        // Rows are matched by class name, which keeps the zone's own rows out of the comparison.
        if (common.contains(QString::fromLatin1(row->metaObject()->className())))
            commonRows.append(row);
    }
    QTEST(classesOf(commonRows), "rows");
    for (QObject *row : commonRows)
        QVERIFY(row->property("visible").toBool());
    qDeleteAll(rows);
}

void TestFunctionGroupMenus::zoneIconAlwaysSettable()
{
    UnitBench::setAccessLevel(InstallerModeType::Installer);
    // Classed as a signal, which would make its row read-only.
    m_zone->getMetaDataPoint(0x3463, -1)->setSignalOrCounter(true);
    const QList<QObject *> rows = buildZoneMenu();
    const struct
    {
        const char *row;
        bool readOnly;
    } expected[] = {{"ZoneIcon", false},       {"ZoneShortName", true},         {"ZoneFriendlyName", false},
                    {"CurrentZoneType", false}, {"ZoneShowOpenThermPresent", true}, {"ParentDevice", true}};
    for (const auto &row : expected) {
        QObject *found = nullptr;
        for (QObject *object : rows) {
            // If several rows share a class name, the last one wins.
            if (QLatin1String(object->metaObject()->className()) == QLatin1String(row.row))
                found = object;
        }
        if (!found) // the OpenTherm row shows only with OpenTherm
            continue;
        QCOMPARE(found->property("readOnly").toBool(), row.readOnly);
        QCOMPARE(found->property("itemType").toInt(), int(row.readOnly ? MenuItemRepresentation::DATAPOINT_READONLY
                                                                        : MenuItemRepresentation::DATAPOINT_SETTABLE));
    }
    // ZoneIcon is shown at every level, so indexOf finds it here.
    QObject *icon = rows.at(classesOf(rows).indexOf(QStringLiteral("ZoneIcon")));
    QCOMPARE(icon->property("value").toString(), QStringLiteral("Living room"));
    // The icon is a path to an unselected image ending in Livingroom.png.
    QVERIFY(icon->property("icon").toString().endsWith(QStringLiteral("/unselected/Livingroom.png")));
    qDeleteAll(rows);
}

void TestFunctionGroupMenus::parentDeviceTakenAtBuild()
{
    UnitBench::setAccessLevel(InstallerModeType::Installer);
    const QList<QObject *> rows = buildZoneMenu();
    auto *device = rows.at(classesOf(rows).indexOf(QStringLiteral("ParentDevice")));
    QCOMPARE(device->property("value").toString(), QStringLiteral("Boiler - 1A"));
    m_bench.node.displayName = QStringLiteral("Boiler - 2B");
    // updateValue keeps the name read at build time; the row does not re-read the node's display
    // name.
    qobject_cast<MenuItemRepresentation *>(device)->updateValue();
    QCOMPARE(device->property("value").toString(), QStringLiteral("Boiler - 1A"));
    qDeleteAll(rows);

    // Only a new build picks up the renamed node.
    const QList<QObject *> rebuilt = buildZoneMenu();
    QCOMPARE(rebuilt.at(classesOf(rebuilt).indexOf(QStringLiteral("ParentDevice")))->property("value").toString(),
             QStringLiteral("Boiler - 2B"));
    qDeleteAll(rebuilt);
}

TAVRINO_TEST_MAIN(TestFunctionGroupMenus)
#include "tst_functiongroupmenus.moc"
