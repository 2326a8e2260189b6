/*
 * Tests the time programs of central-heating zones, a hot water primary circuit, electrical demand
 * and power, and a buffer tank, all built over a UnitBench node that has the zones dictionary
 * loaded. Each test creates its units on m_zones.node, seeds bus values with setByte or setTenths,
 * sometimes makes reads fail, and then queries the ITimeProgram interface. init resets the static
 * TimeProgramCentralHeating state and installs a clock that returns m_now, so a test controls time
 * by assigning to that field. cleanup resets that state again and resets FunctionUnitMapper,
 * because one test registers the node with the mapper.
 */
#include "datapoints/idaytimeprogram.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "datapoints/iweektimeprogram.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakefunctionunit.h"
#include "simplefunctionunits.h"
#include "system/chzonefunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/timeprogrambuffertank.h"
#include "system/timeprogramelectricaldemand.h"
#include "system/timeprogrampower.h"
#include "system/timeprogramzonedhwprimary.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>

namespace {

// Expected value for a set point whose read failed. NaN never compares equal to itself, so lists
// that hold it are compared through texts().
const double NotRead = std::nan("");

using Temperatures = QList<double>;

// Object index and sub-index of each datapoint, null ones as (0, 0).
QList<QPair<int, int>> addresses(const std::vector<IMetaDataPointNumeric *> &dataPoints)
{
    // Null datapoints become (0, 0), so a list of pointers can be compared as plain address
    // values.
    QList<QPair<int, int>> result;
    for (IMetaDataPointNumeric *dataPoint : dataPoints)
        result.append(dataPoint ? qMakePair(int(dataPoint->getIndex()), dataPoint->getSubIndex()) : qMakePair(0, 0));
    return result;
}

// Temperatures as texts, so that placeholders compare equal.
QStringList texts(const Temperatures &temperatures)
{
    QStringList result;
    // NaN maps to "nan" so that two placeholders give equal texts. Other values use
    // QString::number, so 21.5 becomes "21.5".
    for (double temperature : temperatures)
        result.append(std::isnan(temperature) ? QStringLiteral("nan") : QString::number(temperature));
    return result;
}

// Builds consecutive sub-indexes of one object. For example, range(0x340C, 7, 6) gives (0x340C, 7)
// through (0x340C, 12), which is zone 2's block.
QList<QPair<int, int>> range(int index, int first, int count)
{
    QList<QPair<int, int>> result;
    for (int i = 0; i < count; ++i)
        result.append(qMakePair(index, first + i));
    return result;
}

// A unit of the node with the time program a test gives it.
class ProgramUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;
    // Returns whatever program the test assigned, or null until one is set.
    ITimeProgram *getTimeProgram() override { return program; }
    // Not owned by the unit; the test keeps the program alive.
    ITimeProgram *program = nullptr;
};

} // namespace

// The kinds of time program: which program is in force, and the names and
// temperatures of their activities, over a node of the zones dictionary.
class TestTimeProgramKinds : public QObject
{
    Q_OBJECT

    static constexpr uint8_t TwoActivityZone = 3; // no 0x340C, no cooling days
    static constexpr uint8_t SixActivityZone = 2; // lists the cooling days
    // Function unit identifier passed to SimpleFunctionUnit in primaryCircuit.
    static constexpr uint32_t PrimaryCircuit = 0x07000140;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void zoneProgramInForce();
    void zoneSixActivities_data();
    void zoneSixActivities();
    void zoneTwoActivities();
    void zoneNamesWithoutUserActivities();
    void zoneRefreshesAtMostEvery30Seconds();
    void primaryCircuit();
    void electricalPrograms();
    void bufferTank();
    void bufferTankNamesFollowTheLanguage();

private:
    UnitBench m_zones;
    // Fake time in milliseconds, read by TimeProgramCentralHeating through setClock. It is reset
    // to 0 before each test.
    qint64 m_now = 0;
};

void TestTimeProgramKinds::initTestCase()
{
    // Loaded once for every test in the case and restored to the default in cleanupTestCase.
    ObjectDictionaryHelper::resetForTesting(UnitBench::dictionary("zones.xml"));
}

void TestTimeProgramKinds::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestTimeProgramKinds::init()
{
    m_zones.setUp();
    m_now = 0;
    // Resetting before installing the clock keeps static state left by an earlier test out of this
    // one.
    TimeProgramCentralHeating::resetForTesting();
    TimeProgramCentralHeating::setClock([this] { return m_now; });
}

void TestTimeProgramKinds::cleanup()
{
    // Reset again before the bench is torn down, so the next test starts from the same static
    // state.
    TimeProgramCentralHeating::resetForTesting();
    m_zones.tearDown();
    // bufferTankNamesFollowTheLanguage adds the node to this singleton, so it has to be emptied
    // after every test.
    FunctionUnitMapper::resetForTesting();
}

void TestTimeProgramKinds::zoneProgramInForce()
{
    // Zone 1 uses the six-activity form, which has cooling days; zone 2 uses the two-activity
    // form, which has none.
    CHZoneFunctionUnit cooling(m_zones.node.get(), UnitBench::zone(SixActivityZone, 1));
    CHZoneFunctionUnit heatingOnly(m_zones.node.get(), UnitBench::zone(TwoActivityZone, 2));
    for (uint8_t zone : {1, 2}) {
        // For both zones, 0x3458 selects program 1 and 0x541D sets heating mode 2. Mode 2 puts
        // program 3, "Cooling", in force in place of the selection.
        m_zones.setByte(0x3458, zone, 1);
        m_zones.setByte(0x541D, zone, 2);
    }
    ITimeProgram *program = cooling.getTimeProgram();
    QCOMPARE(program->getSelectedProgram(), uint8_t(1));
    QCOMPARE(program->getCurrentProgram(), uint8_t(3));
    QVERIFY(program->getCurrentWeekTimeProgram());
    QCOMPARE(program->getCurrentWeekTimeProgram(), program->getWeekTimeProgram(3));
    QCOMPARE(program->getProgramName(1), QStringLiteral("Weekend"));
    QCOMPARE(program->getCurrentProgramName(), QStringLiteral("Cooling"));

    // Without cooling days there is no cooling program.
    ITimeProgram *heating = heatingOnly.getTimeProgram();
    // The heating-only zone also reports program 3 as current, but it has no week program for it.
    // Its programs reach index 2, and index 4 does not exist.
    QCOMPARE(heating->getCurrentProgram(), uint8_t(3));
    QCOMPARE(heating->getCurrentWeekTimeProgram(), nullptr);
    QVERIFY(heating->getWeekTimeProgram(2));
    QCOMPARE(heating->getWeekTimeProgram(4), nullptr);
    // Mode 1 brings the selected program back into force.
    m_zones.setByte(0x541D, 2, 1);
    QCOMPARE(heating->getCurrentWeekTimeProgram(), heating->getWeekTimeProgram(1));

    // Heating mode that does not read: the selection holds.
    m_zones.failReads(0x541D, 1);
    // With zone 1's mode unreadable, the current program falls back to the selection (1) and is
    // not kept at 3.
    QCOMPARE(program->getCurrentProgram(), uint8_t(1));

    heating->setSelectedProgram(2);
    // The selection is written as one byte to 0x3458 at the zone's own sub-index, here 2.
    QCOMPARE(m_zones.bench.bus.value(UnitBench::NodeId, 0x3458, 2), QByteArray(1, 2));
}

void TestTimeProgramKinds::zoneSixActivities_data()
{
    QTest::addColumn<int>("unreadable"); // sub-index of 0x340C that fails, 0: none
    QTest::addColumn<Temperatures>("heating");

    QTest::newRow("all read") << 0 << Temperatures {16.0, 20.0, 15.0, 21.0, 21.5, 19.0};
    // Activity 2's place stays; activity 3 keeps its own temperature.
    QTest::newRow("one does not read") << 9 << Temperatures {16.0, 20.0, NotRead, 21.0, 21.5, 19.0};
}

void TestTimeProgramKinds::zoneSixActivities()
{
    QFETCH(int, unreadable);
    QFETCH(Temperatures, heating);

    // Zone 2 owns sub-indexes 7 to 12 of both temperature arrays.
    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(SixActivityZone, 2));
    const Temperatures heatingValues {16.0, 20.0, 15.0, 21.0, 21.5, 19.0};
    const Temperatures coolingValues {26.0, 24.0, 28.0, 24.5, 24.0, 25.0};
    // The heating values go to 0x340C and the cooling values to 0x3412, at the same sub-indexes.
    for (int i = 0; i < 6; ++i) {
        m_zones.setTenths(0x340C, uint8_t(7 + i), heatingValues[i]);
        m_zones.setTenths(0x3412, uint8_t(7 + i), coolingValues[i]);
        // Zone 1's block must not be read.
        m_zones.setTenths(0x340C, uint8_t(1 + i), 99.0);
    }
    // A value of 0 means that every read succeeds.
    if (unreadable)
        m_zones.failReads(0x340C, uint8_t(unreadable));
    // 0x5418 is one of the switches that zoneNamesWithoutUserActivities sets to 0; with it on, the
    // six temperatures are read.
    m_zones.setByte(0x5418, 2, 1);

    ITimeProgram *program = zone.getTimeProgram();
    // Program 0 uses the heating block of zone 2 and program 3 uses the cooling block, six
    // sub-indexes each, starting at 7.
    QCOMPARE(addresses(program->getActivitySetPoints(0)), range(0x340C, 7, 6));
    QCOMPARE(addresses(program->getActivitySetPoints(3)), range(0x3412, 7, 6));
    // The set point values are compared only after an explicit refresh.
    program->refresh();
    QCOMPARE(texts(program->getWeekTimeProgram(0)->activitySetPoints()), texts(heating));
    QCOMPARE(program->getWeekTimeProgram(3)->activitySetPoints(), coolingValues);
}

void TestTimeProgramKinds::zoneTwoActivities()
{
    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(TwoActivityZone, 1));
    // 0x3425 holds the reduced temperature (17.0) and 0x3426 the comfort temperature (21.0).
    m_zones.setTenths(0x3425, 1, 17.0);
    m_zones.setTenths(0x3426, 1, 21.0);
    ITimeProgram *program = zone.getTimeProgram();
    program->refresh();

    // Comfort comes first, so the set points are ordered 0x3426 then 0x3425, even though 0x3426 is
    // the higher index.
    QCOMPARE(program->getActivityNames(0), (QStringList {"Comfort", "Reduced"}));
    QCOMPARE(program->getWeekTimeProgram(0)->activitySetPoints(), (Temperatures {21.0, 17.0}));
    // Program 2 uses the same two datapoints as program 0.
    QCOMPARE(addresses(program->getActivitySetPoints(2)), (QList<QPair<int, int>> {{0x3426, 1}, {0x3425, 1}}));

    // The comfort temperature does not read: it stays first, as a placeholder
    // that shows "--" and is written as 0.
    m_zones.failReads(0x3426, 1);
    // Re-reads after the failure, so the comfort place holds NaN while the reduced value stays
    // 17.0.
    program->refresh();
    QCOMPARE(texts(program->getWeekTimeProgram(0)->activitySetPoints()), texts({NotRead, 17.0}));
    IDayTimeProgram *monday = program->getWeekTimeProgram(0)->getDayTimeProgram(0);
    // addSwitchPoint returns the index of the new point, which is then used to fetch it.
    ITimeProgramSwitchPoint *comfort = monday->getSwitchPoint(monday->addSwitchPoint());
    comfort->setActivityNumber(0);
    QCOMPARE(comfort->valueString(), QStringLiteral("--"));
    QCOMPARE(comfort->toByteArray().left(2), QByteArray::fromHex("0000"));
}

void TestTimeProgramKinds::zoneNamesWithoutUserActivities()
{
    // Six-activity form, every switch at 0: the names of 0x5401's values 0
    // and 1 for both kinds, no temperatures.
    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(SixActivityZone, 1));
    // The names come from the zone itself, and the provider is installed statically for every
    // central-heating program.
    UnitActivityNames names(&zone);
    TimeProgramCentralHeating::setActivityNameProvider(&names);
    for (uint16_t index : {0x5431, 0x5418, 0x3471})
        m_zones.setByte(index, 1, 0);
    for (int i = 1; i <= 6; ++i) {
        m_zones.setTenths(0x340C, uint8_t(i), 20.0);
        // Each 0x340D entry is a NUL-terminated name, six bytes long including the terminator.
        m_zones.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, 0x340D, uint8_t(i), QByteArray("Named\0", 6));
    }
    ITimeProgram *program = zone.getTimeProgram();
    // With every switch at 0, the registry names and the 20.0 temperatures are ignored, and only
    // two names are given, the same for heating (0) and cooling (3).
    QCOMPARE(program->getActivityNames(0), (QStringList {"Eco", "Comfort"}));
    QCOMPARE(program->getActivityNames(3), (QStringList {"Eco", "Comfort"}));
    QVERIFY(program->getWeekTimeProgram(0)->activitySetPoints().isEmpty());

    // One switch on: the registry's six names.
    m_zones.setByte(0x3471, 1, 2);
    // An explicit refresh picks up the switch even though the clock has not moved.
    program->refresh();
    QCOMPARE(program->getActivityNames(0), (QStringList {"Named", "Named", "Named", "Named", "Named", "Named"}));
    QCOMPARE(program->getWeekTimeProgram(0)->activitySetPoints(), (Temperatures {20.0, 20.0, 20.0, 20.0, 20.0, 20.0}));
}

void TestTimeProgramKinds::zoneRefreshesAtMostEvery30Seconds()
{
    CHZoneFunctionUnit first(m_zones.node.get(), UnitBench::zone(SixActivityZone, 1));
    CHZoneFunctionUnit second(m_zones.node.get(), UnitBench::zone(SixActivityZone, 2));
    m_zones.setByte(0x5431, 1, 1);
    m_zones.setByte(0x5431, 2, 1);
    // Clears the reads made by the setup, so only reads made during the test are counted.
    m_zones.bench.bus.reads.clear();
    // Each refresh reads 0x5431, so reads of it for either zone count refreshes.
    auto refreshes = [this] { return m_zones.readsOf(0x5431, 1) + m_zones.readsOf(0x5431, 2); };

    // The first query refreshes zone 1 only; zone 2's 0x5431 is not read.
    first.getTimeProgram()->getActivityNames(0);
    QCOMPARE(refreshes(), 1);
    m_now = 10000;
    first.getTimeProgram()->getActivityNames(0);
    // At 10 seconds, the second zone's queries cause no read either: the 30-second limit is shared
    // by all zones, not kept per zone.
    second.getTimeProgram()->getActivityNames(0);
    second.getTimeProgram()->getCurrentWeekTimeProgram();
    QCOMPARE(refreshes(), 1);
    // At exactly 30 seconds there is still no refresh; the interval has to be exceeded.
    m_now = 30000;
    first.getTimeProgram()->getActivityNames(0);
    QCOMPARE(refreshes(), 1);
    m_now = 31000;
    first.getTimeProgram()->getActivityNames(0);
    QCOMPARE(refreshes(), 2);
}

void TestTimeProgramKinds::primaryCircuit()
{
    // The unit's own sub-index is 1, where the primary circuit's values are seeded.
    SimpleFunctionUnit unit(m_zones.node.get(), PrimaryCircuit, 1);
    m_zones.setTenths(0x3655, 1, 40.0);
    m_zones.setTenths(0x3654, 1, 55.0);
    // 0x3653 names the program in force, here 2.
    m_zones.setByte(0x3653, 1, 2);
    // Built after the values are seeded, so the first queries see them.
    TimeProgramZoneDHWPrimary program(&unit);

    // Saving comes first, so the set points run 0x3655 (40.0) then 0x3654 (55.0).
    QCOMPARE(program.getActivityNames(0), (QStringList {"Saving", "Warm"}));
    QCOMPARE(program.getWeekTimeProgram(0)->activitySetPoints(), (Temperatures {40.0, 55.0}));
    QCOMPARE(addresses(program.getActivitySetPoints(0)), (QList<QPair<int, int>> {{0x3655, 1}, {0x3654, 1}}));
    QCOMPARE(program.getCurrentProgram(), uint8_t(2));
    QCOMPARE(program.getCurrentWeekTimeProgram(), program.getWeekTimeProgram(2));
    // Program 2 carries the name of the third hot water program.
    QCOMPARE(program.getCurrentProgramName(), QStringLiteral("Hot water 3"));
    // Only programs 0 to 2 exist.
    QCOMPARE(program.getWeekTimeProgram(3), nullptr);

    m_zones.failReads(0x3655, 1);
    program.refresh();
    // A failed read leaves a NaN placeholder in the first place, and the second value is
    // unaffected.
    QCOMPARE(texts(program.getWeekTimeProgram(0)->activitySetPoints()), texts({NotRead, 55.0}));
}

void TestTimeProgramKinds::electricalPrograms()
{
    FakeFunctionUnit unit;
    // The electrical programs are built on this sub-index.
    unit.ownSubIndex = 1;
    TimeProgramElectricalDemand demand(&unit);
    // Activity 2 is named "75 %" and has the set point 16.0.
    QCOMPARE(demand.getActivityNames(0).value(2), QStringLiteral("75 %"));
    QCOMPARE(demand.getWeekTimeProgram(0)->activitySetPoints().value(2), 16.0);
    // getWeekTimeProgramAt returns a more specific type, so it is cast to the interface before
    // comparing pointers.
    QCOMPARE(static_cast<IWeekTimeProgram *>(demand.getWeekTimeProgramAt(2)), demand.getWeekTimeProgram(2));
    QCOMPARE(demand.getWeekTimeProgramAt(3), nullptr);
    // The power week program is program 0.
    QCOMPARE(static_cast<IWeekTimeProgram *>(demand.getPowerWeekTimeProgram()), demand.getWeekTimeProgram(0));

    TimeProgramPower power(&unit);
    QCOMPARE(power.getActivityNames(1), (QStringList {"Disabled", "Enabled"}));
    // The power program's two activities have the set points 0.0 and 24.0.
    QCOMPARE(power.getWeekTimeProgram(1)->activitySetPoints(), (Temperatures {0.0, 24.0}));
    // The switch points follow new lists at once.
    power.setActivityNames({"Off", "On"});
    QCOMPARE(power.getWeekTimeProgram(0)->activityNames(), (QStringList {"Off", "On"}));
}

void TestTimeProgramKinds::bufferTank()
{
    FakeFunctionUnit unit;
    TimeProgramBufferTank program(&unit);
    // The program reports no names of its own, while its week program still names its two
    // activities.
    QVERIFY(program.getActivityNames(0).isEmpty());
    QCOMPARE(program.getWeekTimeProgram(0)->activityNames(), (QStringList {"Buffer low", "Buffer high"}));
    // No datapoints back the buffer tank's activities.
    QVERIFY(program.getActivitySetPoints(0).empty());
    // Only program 0 exists, and it is always the one in force.
    QCOMPARE(program.getCurrentWeekTimeProgram(), program.getWeekTimeProgram(0));
    QCOMPARE(program.getWeekTimeProgram(1), nullptr);
}

void TestTimeProgramKinds::bufferTankNamesFollowTheLanguage()
{
    // The names come from the dictionary: the mapper's refresh, which a
    // change of language runs, gives the switch points those of the language
    // loaded, without a restart.
    FakeFunctionUnit datapoints;
    TimeProgramBufferTank program(&datapoints);
    // The unit serves the stack-held program through getTimeProgram, so the mapper can reach it
    // via the node.
    auto *tank = new ProgramUnit(m_zones.node.get(), 0x02020501);
    tank->program = &program;
    m_zones.node->addFunctionUnit(tank);
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // Registering the node lets refreshActivityNames find the tank's program.
    mapper->addNode(m_zones.node.get());
    IWeekTimeProgram *week = program.getWeekTimeProgram(0);
    QVERIFY(week);
    QCOMPARE(week->activityNames(), (QStringList {"Buffer low", "Buffer high"}));
    QVERIFY(ObjectDictionaryHelper::getInstance()->loadTranslation(UnitBench::dictionary("zones-de.xml")));
    mapper->refreshActivityNames();
    // Taken before the default dictionary is restored, and the restore runs before QCOMPARE, so a
    // failing comparison cannot leave the German dictionary loaded for later tests.
    const QStringList german = week->activityNames();
    ObjectDictionaryHelper::resetForTesting(UnitBench::dictionary("zones.xml"));
    QCOMPARE(german, (QStringList {"Puffer niedrig", "Puffer hoch"}));
}

TAVRINO_TEST_GUILESS_MAIN(TestTimeProgramKinds)
#include "tst_timeprogramkinds.moc"
