/*
 * Builds parameter menus by name from the sample menu descriptions and checks which rows each
 * yields, and in what order. init wires a datapoint bench, a unit on its node and a master node
 * whose own datapoints come from a second unit. It then hands the bench bus and the master node to
 * FunctionUnitMapper; cleanup undoes this in reverse. Each case turns a Conditions record into
 * access mode, bus bytes, missing datapoints, a status byte and cooling through apply, before
 * build asks MenuDescriptionManager for the rows. Rows are compared by class name through
 * classesOf or by datapoint address through addressesOf, and the test deletes them once read.
 */
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "appliance/appliancestate.h"
#include "appliance/rulesengine.h"
#include "benchaddress.h"
#include "datapoints/imetadatapoint.h"
#include "foundation/installermode.h"
#include "menus/menuscreens.h"
#include "menus/specializedfunctiongroupmenudescription.h"
#include "system/functionunitmapper.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "samplemenus.h"
#include "fakeinstallation.h"
#include "testmain.h"

#include <QResource>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The master node of line 0: cooling as set, and its own datapoints from a
// unit at sub-index 0 of the same node.
class MasterNode : public FakeNode
{
public:
    using FakeNode::FakeNode;
    // Cooling counts as supported when forced, or when apply has set the flag.
    bool isCoolingSupported(bool force) override { return force || cooling; }
    // Delegates to the unit in own; without one, the node has no datapoints.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        return own ? own->getMetaDataPoint(objectIndex, subIndex) : nullptr;
    }
    bool cooling = false;
    // Points at m_nodeOwn without owning it; cleanup destroys this node before that unit.
    FakeFunctionUnit *own = nullptr;
};

// A unit that may lack single sub-indexes of an index.
class Unit : public FakeFunctionUnit
{
public:
    using FakeFunctionUnit::FakeFunctionUnit;
    // A negative sub-index stands for the unit's own one, so the missing set is checked with the
    // sub-index that would really be read. With ownSubIndex 2, a request for (0x5501, -1) matches
    // the pair (0x5501, 2) and yields null.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        const int sub = subIndex < 0 ? ownSubIndex : subIndex;
        if (missingAddresses.contains(qMakePair(int(objectIndex), sub)))
            return nullptr;
        return FakeFunctionUnit::getMetaDataPoint(objectIndex, subIndex);
    }
    // Pairs of (object index, resolved sub-index) the unit reports as absent.
    QSet<QPair<int, int>> missingAddresses;
};

// Each datapoint row as "<index>/<sub-index>", "ro" appended when read-only.
QStringList addressesOf(const QList<QObject *> &rows)
{
    QStringList addresses;
    for (QObject *object : rows) {
        auto *row = qobject_cast<MetaDataPointRepresentation *>(object);
        IMetaDataPoint *dataPoint = row ? row->getMetaDataPoint() : nullptr;
        // The index is printed as four lowercase hex digits, zero-padded, then the sub-index, so
        // index 0x304A at 0 gives "304a/0". Rows that are not datapoint rows, or carry no
        // datapoint, give "?".
        QString text = dataPoint ? QStringLiteral("%1/%2")
                                       .arg(dataPoint->getIndex(), 4, 16, QLatin1Char('0'))
                                       .arg(dataPoint->getSubIndex())
                                 : QStringLiteral("?");
        // The flag comes from the row's readOnly, which is what setpointMenus and installerDetails
        // check.
        if (row && row->readOnly())
            text += QStringLiteral(" ro");
        addresses << text;
    }
    return addresses;
}

// What a case sets before the menu is built: access level, the enumerations
// the rules read (absent: not set, -1: the unit lacks the datapoint), the
// hot-water OpenTherm flag and cooling.
struct Conditions
{
    // An int, so table rows can brace-initialise it; apply casts it back to the enum.
    int access = InstallerModeType::User;
    // A negative value makes apply list the index as missing instead of writing it.
    QMap<int, int> enums; // object index -> value
    // Sets bit 4 of status byte 3 in apply.
    bool dhwOpenTherm = false;
    bool cooling = false;
    // Added to the unit's missingAddresses, so one sub-index can be absent while the rest of the
    // index stays.
    QList<QPair<int, int>> missing; // (index, sub-index)
};

} // namespace

// Needed so Conditions can be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Conditions)

// The parameter menus of the zones, the primary hot water, the buffer tanks
// and the outdoor sensor, and the fixed installer-details and hot-water
// set-point menus: which rows each builds, in which order, under which rules.
class TestParameterMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void functionGroupMenus_data();
    void functionGroupMenus();
    void directZoneSortsEveryRow();
    void manualModeAddsItsSetpointOnRebuild();
    void bufferStrategyChangeOnRebuild();

    void setpointMenus_data();
    void setpointMenus();
    void installerDetails_data();
    void installerDetails();
    void installerDetailsWithoutMasterNode();

private:
    // Returns no rows when the menu name is unknown, so a misspelt name shows up as an empty list;
    // the caller deletes the rows.
    QList<QObject *> build(const QString &menuName, IFunctionUnit *unit);
    // Must run after init and after ownSubIndex is set, since it writes at that sub-index.
    void apply(const Conditions &conditions);
    // Writes one byte at the bench's line and node.
    void setByte(uint16_t index, int subIndex, uint8_t value)
    {
        m_bench.bus.setValue(Line, NodeId, index, uint8_t(subIndex), QByteArray(1, char(value)));
    }

    // Loaded once in initTestCase. Its descriptions are shared by every test, so a test that
    // changes one must set it back.
    SampleMenus m_menus;
    // Same line, node and name as the master node init creates.
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<MasterNode> m_master;
    std::unique_ptr<Unit> m_unit;
    // Owns the unit that supplies the master node's own datapoints.
    std::unique_ptr<FakeFunctionUnit> m_nodeOwn;
};

void TestParameterMenus::initTestCase()
{
    // A failed load fails the whole case before any test runs.
    QVERIFY(m_menus.setUp());
}

void TestParameterMenus::cleanupTestCase()
{
    m_menus.tearDown();
}

void TestParameterMenus::init()
{
    m_bench.setUp();
    m_unit = std::make_unique<Unit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // Default sub-index; functionGroupMenus, bufferStrategyChangeOnRebuild and setpointMenus
    // override it.
    m_unit->ownSubIndex = 1;
    m_nodeOwn = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler);
    m_master = std::make_unique<MasterNode>(Line, NodeId, QStringLiteral("Boiler - 1A"));
    m_master->own = m_nodeOwn.get();
    // The status records and the master node come from the registry.
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&m_bench.bus);
    FunctionUnitMapper::instance()->addNode(m_master.get());
    // No appliance state from an earlier test may linger. Status byte 3 starts at 0, so the
    // hot-water OpenTherm bit is clear until apply sets it.
    ApplianceState::instance().clear();
    FakeInstallation::setStatusByte(m_bench.bus, Line, NodeId, 3, 0);
    // Every case starts as a user; apply or the test raises the level.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

void TestParameterMenus::cleanup()
{
    // Access level and appliance state are reset first; then the mapper forgets the bus and master
    // node before the objects it points to are destroyed.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    ApplianceState::instance().clear();
    FunctionUnitMapper::resetForTesting();
    m_unit.reset();
    // m_master goes before m_nodeOwn because it holds a raw pointer to it.
    m_master.reset();
    m_nodeOwn.reset();
    m_bench.tearDown();
}

QList<QObject *> TestParameterMenus::build(const QString &menuName, IFunctionUnit *unit)
{
    MenuDescription *menu = MenuDescriptionManager::instance().findMenuDescription(menuName);
    return menu ? menu->createMenuItems(unit) : QList<QObject *>();
}

void TestParameterMenus::apply(const Conditions &conditions)
{
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(conditions.access));
    // For example, {0x3502: -1} lists 0x3502 as missing, while {0x3502: 2} writes byte 2 at the
    // unit's current sub-index.
    for (auto it = conditions.enums.cbegin(); it != conditions.enums.cend(); ++it) {
        if (it.value() < 0)
            m_unit->missingIndexes << it.key();
        else
            setByte(uint16_t(it.key()), m_unit->ownSubIndex, uint8_t(it.value()));
    }
    for (const auto &address : conditions.missing)
        m_unit->missingAddresses << address;
    // Byte 3 bit 4 of the status record: a hot-water OpenTherm device.
    FakeInstallation::setStatusByte(m_bench.bus, Line, NodeId, 3, conditions.dhwOpenTherm ? 0x10 : 0);
    // Read by MasterNode::isCoolingSupported when the menu asks without forcing.
    m_master->cooling = conditions.cooling;
}

void TestParameterMenus::functionGroupMenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<Conditions>("conditions");
    QTest::addColumn<QStringList>("rows");

    // Ints, because Conditions::access is one.
    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    // A heating zone with neither outdoor sensor, room unit nor strategy.
    const QMap<int, int> bare{{0x5414, 0}, {0x5431, 0}, {0x5418, 0}, {0x3471, 0}, {0x341F, 0}};
    // Copies the base map and overrides or adds entries: with(bare, {{0x5418, 1}}) is bare with
    // 0x5418 at 1 and the rest at 0.
    auto with = [](QMap<int, int> enums, std::initializer_list<std::pair<const int, int>> more) {
        for (const auto &entry : more)
            enums[entry.first] = entry.second;
        return enums;
    };

    // A user sees only the identity rows of a disabled zone; setting 0x5414 puts the OpenTherm row
    // in front of them.
    QTest::newRow("disabled zone, user")
        << "FG0101_A_01" << 1 << Conditions{user, bare, false, false, {}}
        << QStringList{"ZoneFriendlyName", "ZoneIcon"};
    QTest::newRow("disabled zone, user, OpenTherm")
        << "FG0101_A_01" << 1 << Conditions{user, with(bare, {{0x5414, 1}}), false, false, {}}
        << QStringList{"ZoneShowOpenThermPresent", "ZoneFriendlyName", "ZoneIcon"};

    // With 0x5418 at 0, the zone gets the schedule without activities and ZoneTFlow. At 1, as in
    // the next rows, it gets activities, their set points and the room temperatures instead.
    QTest::newRow("mixing zone without sensor, unit or strategy, user")
        << "FG0101_A_03" << 1 << Conditions{user, bare, false, false, {}}
        << QStringList{"ShortTempChangeZoneWithSetpointRepresentation", "Holiday", "ZoneMode",
                       "CurrentSelectedSchedule", "ZoneNoActivitiesScheduleRepresentation", "ZoneTFlow",
                       "ZoneFriendlyName", "ZoneIcon", "CurrentFlowTemp", "CurrentZoneActivity", "HeatingMode"};
    // Compared with the user row after it, the installer adds zone type, maximum flow, control
    // strategy, linked sensor, screed drying, generic group, flow set point, short name and parent
    // device.
    QTest::newRow("mixing zone with a room unit, installer")
        << "FG0101_A_03" << 1 << Conditions{installer, with(bare, {{0x5418, 1}}), false, false, {}}
        << QStringList{"ShortTempChangeZoneWithSetpointRepresentation",
                       "Holiday",
                       "ZoneMode",
                       "CurrentSelectedSchedule",
                       "ZoneActivitiesScheduleRepresentation",
                       "ActivitySetpointsHeatingRepresentation",
                       "CurrentZoneType",
                       "MaxFlowTemp",
                       "HeatingControlStrategy",
                       "LinkedIndoorSensor",
                       "ScreedDryingRepresentation",
                       "ZoneFriendlyName",
                       "ZoneIcon",
                       "GenericFunctionGroup",
                       "CurrentFlowSetpoint",
                       "CurrentFlowTemp",
                       "ZoneTargetTemp",
                       "CurrentZoneTemperature",
                       "CurrentZoneActivity",
                       "HeatingMode",
                       "ZoneShortName",
                       "ParentDevice"};
    QTest::newRow("mixing zone with a room unit, user: no linked sensor")
        << "FG0101_A_03" << 1 << Conditions{user, with(bare, {{0x5418, 1}}), false, false, {}}
        << QStringList{"ShortTempChangeZoneWithSetpointRepresentation",
                       "Holiday",
                       "ZoneMode",
                       "CurrentSelectedSchedule",
                       "ZoneActivitiesScheduleRepresentation",
                       "ActivitySetpointsHeatingRepresentation",
                       "ZoneFriendlyName",
                       "ZoneIcon",
                       "CurrentFlowTemp",
                       "ZoneTargetTemp",
                       "CurrentZoneTemperature",
                       "CurrentZoneActivity",
                       "HeatingMode"};
    // Cooling on the master node adds the cooling schedule, cooling activity set points and
    // CoolingSetpointMixing. With 0x5418 back at 0 there is no linked sensor, and
    // HeatingCurveRepresentation joins the rows.
    QTest::newRow("mixing zone with cooling, installer")
        << "FG0101_A_03" << 1 << Conditions{installer, with(bare, {{0x5431, 1}}), false, true, {}}
        << QStringList{"ShortTempChangeZoneWithSetpointRepresentation",
                       "Holiday",
                       "ZoneMode",
                       "CurrentSelectedSchedule",
                       "ZoneActivitiesScheduleRepresentation",
                       "ActivitySetpointsHeatingRepresentation",
                       "ZoneCoolingScheduleRepresentation",
                       "ActivitySetpointsCoolingRepresentation",
                       "CurrentZoneType",
                       "CoolingSetpointMixing",
                       "MaxFlowTemp",
                       "HeatingControlStrategy",
                       "HeatingCurveRepresentation",
                       "ScreedDryingRepresentation",
                       "ZoneFriendlyName",
                       "ZoneIcon",
                       "GenericFunctionGroup",
                       "CurrentFlowSetpoint",
                       "CurrentFlowTemp",
                       "ZoneTargetTemp",
                       "CurrentZoneTemperature",
                       "CurrentZoneActivity",
                       "HeatingMode",
                       "ZoneShortName",
                       "ParentDevice"};
    // Same cooling rows as the mixing zone, but with CoolingSetpointFanConvector and without
    // CurrentFlowTemp or the heating curve.
    QTest::newRow("fan convector with cooling, installer: its own set point, no flow temperature")
        << "FG0101_A_06" << 1 << Conditions{installer, with(bare, {{0x3471, 1}}), false, true, {}}
        << QStringList{"ShortTempChangeZoneWithSetpointRepresentation",
                       "Holiday",
                       "ZoneMode",
                       "CurrentSelectedSchedule",
                       "ZoneActivitiesScheduleRepresentation",
                       "ActivitySetpointsHeatingRepresentation",
                       "ZoneCoolingScheduleRepresentation",
                       "ActivitySetpointsCoolingRepresentation",
                       "CurrentZoneType",
                       "CoolingSetpointFanConvector",
                       "MaxFlowTemp",
                       "HeatingControlStrategy",
                       "ScreedDryingRepresentation",
                       "ZoneFriendlyName",
                       "ZoneIcon",
                       "GenericFunctionGroup",
                       "CurrentFlowSetpoint",
                       "ZoneTargetTemp",
                       "CurrentZoneTemperature",
                       "CurrentZoneActivity",
                       "HeatingMode",
                       "ZoneShortName",
                       "ParentDevice"};
    // OpenTherm keeps the identity rows and the rows without an OT rule.
    QTest::newRow("direct zone, OpenTherm, installer")
        << "FG0101_A_02" << 1 << Conditions{installer, with(bare, {{0x5414, 1}, {0x5431, 1}}), false, false, {}}
        << QStringList{"ZoneShowOpenThermPresent", "CurrentZoneType", "MaxFlowTemp", "ScreedDryingRepresentation",
                       "ZoneFriendlyName", "ZoneIcon", "GenericFunctionGroup", "CurrentFlowSetpoint",
                       "ZoneShortName", "ParentDevice"};
    QTest::newRow("high-temperature zone as the direct one, user")
        << "FG0101_A_05" << 1 << Conditions{user, with(bare, {{0x5431, 1}}), false, false, {}}
        << QStringList{"ShortTempChangeZoneWithSetpointRepresentation",
                       "Holiday",
                       "ZoneMode",
                       "CurrentSelectedSchedule",
                       "ZoneActivitiesScheduleRepresentation",
                       "ActivitySetpointsHeatingRepresentation",
                       "ZoneFriendlyName",
                       "ZoneIcon",
                       "ZoneTargetTemp",
                       "CurrentZoneTemperature",
                       "CurrentZoneActivity",
                       "HeatingMode"};
    // No temporary-change row; a pool set point takes the place of the activity set points.
    QTest::newRow("swimming pool, user")
        << "FG0101_A_04" << 1 << Conditions{user, bare, false, false, {}}
        << QStringList{"Holiday",
                       "ZoneMode",
                       "CurrentSelectedSchedule",
                       "ZoneOnOffScheduleRepresentation",
                       "SwimmingPoolSetpoint",
                       "ZoneFriendlyName",
                       "ZoneIcon",
                       "CurrentFlowTemp",
                       "CurrentZoneActivity",
                       "HeatingMode"};

    // Rows shared by the four hot-water zone menus of the loop below, all built at sub-index 3.
    const QStringList hotWaterZone{"ShortTempChangeZoneWithoutSetPointRepresentation",
                                   "Holiday",
                                   "ZoneMode",
                                   "CurrentSelectedSchedule",
                                   "ZoneOnOffSetpointsScheduleRepresentation",
                                   "ActivitySetpointsDHWSMS",
                                   "CurrentZoneType",
                                   "MaxFlowTemp",
                                   "AntiLegionella",
                                   "ZoneFriendlyName",
                                   "ZoneIcon",
                                   "GenericFunctionGroup",
                                   "CurrentFlowSetpoint",
                                   "CurrentFlowTemp",
                                   "CurrentZoneActivity",
                                   "ZoneShortName",
                                   "ParentDevice"};
    for (const char *menu : {"FG0101_A_07", "FG0101_A_08", "FG0101_A_0B", "FG0101_A_0D"})
        QTest::newRow(qPrintable(QStringLiteral("hot-water zone %1, installer").arg(QLatin1String(menu))))
            << menu << 3 << Conditions{installer, bare, false, false, {}} << hotWaterZone;
    // The BIC list is the shared one with two rows taken out, order kept.
    QStringList bic = hotWaterZone;
    bic.removeAll(QStringLiteral("CurrentSelectedSchedule"));
    bic.removeAll(QStringLiteral("MaxFlowTemp"));
    QTest::newRow("BIC hot-water zone, installer: no schedule choice, no maximum flow")
        << "FG0101_A_0C" << 3 << Conditions{installer, bare, false, false, {}} << bic;
    // Taken as a user, with the OpenTherm row added in front of the five that remain.
    QTest::newRow("hot-water zone, OpenTherm zone: the set points follow DOT")
        << "FG0101_A_07" << 3 << Conditions{user, with(bare, {{0x5414, 1}}), false, false, {}}
        << QStringList{"ZoneShowOpenThermPresent", "ActivitySetpointsDHWSMS", "ZoneFriendlyName", "ZoneIcon",
                       "CurrentFlowTemp"};
    QTest::newRow("time-program zone, user")
        << "FG0101_A_09" << 1 << Conditions{user, bare, false, false, {}}
        << QStringList{"Holiday", "CurrentSelectedSchedule", "ZoneOnOffScheduleRepresentation", "ZoneFriendlyName",
                       "ZoneIcon"};
    QTest::newRow("process heat, installer: no schedule, holiday or temporary change")
        << "FG0101_A_0A" << 1 << Conditions{installer, with(bare, {{0x5431, 1}}), false, false, {}}
        << QStringList{"CurrentZoneType", "MaxFlowTemp", "ZoneFriendlyName", "ZoneIcon",
                       "GenericFunctionGroup", "CurrentFlowSetpoint", "CurrentFlowTemp",
                       "CurrentZoneTemperature", "ZoneShortName", "ParentDevice"};

    // Primary hot-water rows at installer level without OpenTherm; the OpenTherm rows below keep
    // only part of them.
    const QStringList hotWaterPrimary{"ShortTempChangeDHWRepresentation",
                                      "DHWHoliday",
                                      "ZoneDHWPrimaryMode",
                                      "CurrentDHWSchedule",
                                      "TimeProgramDHWPrimaryItem",
                                      "ActivitySetpointsDHWPrimary",
                                      "DHWAntiLegionella",
                                      "GenericFunctionGroup",
                                      "DhwPrimaryMode",
                                      "DHWTemperatureSetpoint",
                                      "DHWTankTemperature",
                                      "ZoneDhwPrimaryCurrentActivities",
                                      "DHWTopSensorTemperature",
                                      "DhwFlowTempSetpoint",
                                      "ParentDevice"};
    QTest::newRow("hot-water primary, installer")
        << "FG0140_X_00" << 1 << Conditions{installer, {}, false, false, {}} << hotWaterPrimary;
    // dhwOpenTherm sets the status bit. The installer keeps the OpenTherm row, the generic group
    // and the read-outs, while a user keeps only the OpenTherm row and the tank temperature.
    QTest::newRow("hot-water primary, OpenTherm, installer")
        << "FG0140_X_00" << 1 << Conditions{installer, {}, true, false, {}}
        << QStringList{"DHWPrimaryShowOpenThermPresent", "GenericFunctionGroup", "DHWTemperatureSetpoint",
                       "DHWTankTemperature", "DHWTopSensorTemperature", "DhwFlowTempSetpoint", "ParentDevice"};
    QTest::newRow("hot-water primary, OpenTherm, user")
        << "FG0140_X_00" << 1 << Conditions{user, {}, true, false, {}}
        << QStringList{"DHWPrimaryShowOpenThermPresent", "DHWTankTemperature"};

    // A disabled buffer tank shows only its type and the generic group to the installer, and
    // nothing to a user.
    QTest::newRow("buffer tank disabled, installer")
        << "FG0501_B_01" << 0 << Conditions{installer, {}, false, false, {}}
        << QStringList{"BufferTankType", "GenericFunctionGroup"};
    QTest::newRow("buffer tank disabled, user: empty")
        << "FG0501_B_01" << 0 << Conditions{user, {}, false, false, {}} << QStringList{};
    // Forced strategy (0x3502 at 0) on the two-sensor tank with cooling, in menu order.
    const QStringList forcedWithCooling{"TimeProgramBufferTankItem",
                                        "BufferTankType",
                                        "BufferControlStrategy",
                                        "BufferHeatingForcedSetpoint",
                                        "BufferCoolingForcedSetpoint",
                                        "BufferHysteresis",
                                        "GenericFunctionGroup",
                                        "BufferTankMode",
                                        "BufferTankPrimaryTemperature",
                                        "BufferTankSecondaryTemperature"};
    QTest::newRow("two sensors, forced set points with cooling, installer")
        << "FG0501_B_03" << 0 << Conditions{installer, {{0x3502, 0}}, false, true, {}} << forcedWithCooling;
    // One sensor and no cooling take away the second temperature and the cooling forced set point.
    QStringList oneSensor = forcedWithCooling;
    oneSensor.removeAll(QStringLiteral("BufferTankSecondaryTemperature"));
    oneSensor.removeAll(QStringLiteral("BufferCoolingForcedSetpoint"));
    QTest::newRow("one sensor, forced set point without cooling, installer")
        << "FG0501_B_02" << 0 << Conditions{installer, {{0x3502, 0}}, false, false, {}} << oneSensor;
    // At 1, BufferOffset replaces the forced set points, and cooling adds nothing.
    QTest::newRow("offset strategy, installer")
        << "FG0501_B_02" << 0 << Conditions{installer, {{0x3502, 1}}, false, true, {}}
        << QStringList{"TimeProgramBufferTankItem", "BufferTankType", "BufferControlStrategy", "BufferOffset",
                       "BufferHysteresis", "GenericFunctionGroup", "BufferTankMode",
                       "BufferTankPrimaryTemperature"};
    // With the strategy datapoint missing, BufferControlStrategy and every strategy-dependent row
    // drop out.
    QTest::newRow("without a strategy datapoint, installer: no strategy rows")
        << "FG0501_B_02" << 0 << Conditions{installer, {{0x3502, -1}}, false, true, {}}
        << QStringList{"TimeProgramBufferTankItem", "BufferTankType", "BufferHysteresis", "GenericFunctionGroup",
                       "BufferTankMode", "BufferTankPrimaryTemperature"};
    // Only sub-index 2 of 0x5501 is missing: the second temperature goes, and a user keeps just
    // the time program and the first temperature.
    QTest::newRow("two sensors without the second one, user")
        << "FG0501_B_03" << 0 << Conditions{user, {{0x3502, 0}}, false, false, {{0x5501, 2}}}
        << QStringList{"TimeProgramBufferTankItem", "BufferTankPrimaryTemperature"};

    // A user loses SummerWinter, FrostMinTOutside and the generic group.
    QTest::newRow("outdoor sensor, installer")
        << "FG0302_A_00" << 0 << Conditions{installer, {}, false, false, {}}
        << QStringList{"SummerWinter", "ForceSummerMode", "FrostMinTOutside", "GenericFunctionGroup",
                       "OutdoorSensorConnected", "OutdoorTemp", "SeasonMode"};
    QTest::newRow("outdoor sensor, user")
        << "FG0302_A_00" << 0 << Conditions{user, {}, false, false, {}}
        << QStringList{"ForceSummerMode", "OutdoorSensorConnected", "OutdoorTemp", "SeasonMode"};
}

void TestParameterMenus::functionGroupMenus()
{
    QFETCH(QString, menu);
    QFETCH(int, subIndex);
    QFETCH(Conditions, conditions);
    // Set before apply, which writes the enumeration bytes at this sub-index.
    m_unit->ownSubIndex = subIndex;
    apply(conditions);
    const QList<QObject *> rows = build(menu, m_unit.get());
    // Names are taken before the rows are deleted.
    const QStringList classes = classesOf(rows);
    qDeleteAll(rows);
    QTEST(classes, "rows");
}

void TestParameterMenus::directZoneSortsEveryRow()
{
    // Hidden rows kept, so that every row takes its place; OpenTherm so that
    // its row applies, installer so that the installer rows do.
    MenuDescription *menu = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("FG0101_A_02"));
    QVERIFY(menu);
    apply(Conditions{InstallerModeType::Installer, {{0x5414, 1}}, false, false, {}});
    // Set on the shared description and cleared right after building, so other tests see hidden
    // rows dropped again.
    menu->setKeepHiddenItems(true);
    const QList<QObject *> rows = menu->createMenuItems(m_unit.get());
    menu->setKeepHiddenItems(false);
    const QStringList classes = classesOf(rows);
    QStringList orders;
    // Each row's order as number text, for example 0.99 for the first row.
    for (QObject *row : rows)
        orders << QString::number(double(qobject_cast<MenuItemRepresentation *>(row)->order()));
    qDeleteAll(rows);
    // Equal orders go by name: the manual set point before the schedule in
    // use, the two schedules (named alike) in the order appended.
    QCOMPARE(classes, (QStringList{"ZoneShowOpenThermPresent",
                                   "ShortTempChangeZoneWithSetpointRepresentation",
                                   "Holiday",
                                   "ZoneMode",
                                   "ZoneRoomManualSetpoint",
                                   "CurrentSelectedSchedule",
                                   "ZoneActivitiesScheduleRepresentation",
                                   "ZoneNoActivitiesScheduleRepresentation",
                                   "ActivitySetpointsHeatingRepresentation",
                                   "CurrentZoneType",
                                   "ZoneTFlow",
                                   "MaxFlowTemp",
                                   "HeatingControlStrategy",
                                   "LinkedIndoorSensor",
                                   "HeatingCurveRepresentation",
                                   "ScreedDryingRepresentation",
                                   "ZoneFriendlyName",
                                   "ZoneIcon",
                                   "GenericFunctionGroup",
                                   "CurrentFlowSetpoint",
                                   "ZoneTargetTemp",
                                   "CurrentZoneTemperature",
                                   "CurrentZoneActivity",
                                   "HeatingMode",
                                   "ZoneShortName",
                                   "ParentDevice"}));
    // Orders run down from 0.99 at the top to 0.1 at the bottom.
    QCOMPARE(orders.first(), QStringLiteral("0.99"));
    QCOMPARE(orders.last(), QStringLiteral("0.1"));
}

void TestParameterMenus::manualModeAddsItsSetpointOnRebuild()
{
    // 0x341F starts at 0, so there is no manual set-point row.
    apply(Conditions{InstallerModeType::User, {{0x5414, 0}, {0x5431, 1}, {0x341F, 0}}, false, false, {}});
    const auto hasManualSetpoint = [this] {
        const QList<QObject *> rows = build(QStringLiteral("FG0101_A_02"), m_unit.get());
        const bool found = classesOf(rows).contains(QStringLiteral("ZoneRoomManualSetpoint"));
        qDeleteAll(rows);
        return found;
    };
    QVERIFY(!hasManualSetpoint());
    // Writing 1 and building again brings the row in: the same description reads the current value
    // at each build.
    setByte(0x341F, 1, 1);
    QVERIFY(hasManualSetpoint());
}

void TestParameterMenus::bufferStrategyChangeOnRebuild()
{
    // The buffer tank is built at sub-index 0, where its strategy byte is written.
    m_unit->ownSubIndex = 0;
    apply(Conditions{InstallerModeType::Installer, {{0x3502, 0}}, false, false, {}});
    const auto strategyRows = [this] {
        const QList<QObject *> rows = build(QStringLiteral("FG0501_B_02"), m_unit.get());
        QStringList found;
        for (const QString &name : classesOf(rows)) {
            if (name == QLatin1String("BufferHeatingForcedSetpoint") || name == QLatin1String("BufferSlope")
                || name == QLatin1String("BufferOffset"))
                found << name;
        }
        qDeleteAll(rows);
        return found;
    };
    // Strategy 0 gives the forced set point; 2 gives BufferSlope and drops it.
    QCOMPARE(strategyRows(), QStringList{"BufferHeatingForcedSetpoint"});
    setByte(0x3502, 0, 2);
    QCOMPARE(strategyRows(), QStringList{"BufferSlope"});
}

void TestParameterMenus::setpointMenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("subIndex"); // -1: no unit
    // 0 means nothing is missing; any other value is listed as a missing index.
    QTest::addColumn<int>("missingIndex");
    QTest::addColumn<QStringList>("rows");
    // Addresses at the zone's sub-index 3; with 0x3425 missing, only 3426/3 is left.
    QTest::newRow("hot-water zone 3") << "DHWSMSSetpoints" << 3 << 0 << QStringList{"3425/3", "3426/3"};
    QTest::newRow("primary hot water") << "DHWPrimarySetpoints" << 1 << 0 << QStringList{"3654/1", "3655/1"};
    QTest::newRow("zone without its reduced set point")
        << "DHWSMSSetpoints" << 3 << 0x3425 << QStringList{"3426/3"};
    QTest::newRow("zone, no unit") << "DHWSMSSetpoints" << -1 << 0 << QStringList{};
    QTest::newRow("primary, no unit") << "DHWPrimarySetpoints" << -1 << 0 << QStringList{};
}

void TestParameterMenus::setpointMenus()
{
    QFETCH(QString, menu);
    QFETCH(int, subIndex);
    QFETCH(int, missingIndex);
    // -1 becomes 0, so the unit keeps a valid sub-index even when it is not passed.
    m_unit->ownSubIndex = qMax(subIndex, 0);
    if (missingIndex)
        m_unit->missingIndexes << missingIndex;
    // Classed as signals, which would make them read-only: the menu edits them all the same.
    if (subIndex >= 0) {
        for (uint16_t index : {0x3425, 0x3426, 0x3654, 0x3655}) {
            // -1 resolves to the unit's own sub-index; indexes the unit lacks return null and are
            // skipped.
            if (IMetaDataPoint *dataPoint = m_unit->getMetaDataPoint(index, -1))
                dataPoint->setSignalOrCounter(true);
        }
    }
    // The no-unit rows pass null and expect no rows.
    const QList<QObject *> rows = build(menu, subIndex >= 0 ? m_unit.get() : nullptr);
    const QStringList addresses = addressesOf(rows);
    qDeleteAll(rows);
    // No expected row carries " ro": the menus keep these datapoints editable.
    QTEST(addresses, "rows");
}

void TestParameterMenus::installerDetails_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("access");
    QTest::addColumn<QStringList>("rows");
    // A user sees the installer details read-only; every other level, and the wizard even for a
    // user, may set them.
    const QStringList readOnly{"304a/0 ro", "304b/0 ro"};
    const QStringList settable{"304a/0", "304b/0"};
    QTest::newRow("user") << "InstallerDetails" << int(InstallerModeType::User) << readOnly;
    QTest::newRow("installer") << "InstallerDetails" << int(InstallerModeType::Installer) << settable;
    QTest::newRow("chimney sweep") << "InstallerDetails" << int(InstallerModeType::Chimney) << settable;
    QTest::newRow("PL5") << "InstallerDetails" << int(InstallerModeType::PL5) << settable;
    QTest::newRow("wizard, user") << "InstallerDetailsWizard" << int(InstallerModeType::User) << settable;
}

void TestParameterMenus::installerDetails()
{
    QFETCH(QString, menu);
    QFETCH(int, access);
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(access));
    MenuDescription *description = MenuDescriptionManager::instance().findMenuDescription(menu);
    QVERIFY(description);
    // No unit is passed; installerDetailsWithoutMasterNode shows that these rows depend on the
    // master node registered in init.
    const QList<QObject *> rows = description->createMenuItems();
    const QStringList addresses = addressesOf(rows);
    qDeleteAll(rows);
    QTEST(addresses, "rows");
}

void TestParameterMenus::installerDetailsWithoutMasterNode()
{
    // Forgets the master node registered in init; both menus then build no rows.
    FunctionUnitMapper::resetForTesting();
    for (const char *menu : {"InstallerDetails", "InstallerDetailsWizard"})
        QCOMPARE(MenuDescriptionManager::instance().findMenuDescription(QLatin1String(menu))->createMenuItems(),
                 QList<QObject *>());
}

// TestParameterMenus is declared with Q_OBJECT in this .cpp, so its moc output is included after
// the entry point.
TAVRINO_TEST_MAIN(TestParameterMenus)
#include "tst_parametermenus.moc"
