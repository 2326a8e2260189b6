/*
 * Checks how the consumer-activity view of central-heating zones, a hot-water zone and the primary
 * hot-water circuit answers, against a simulated zones dictionary node. Each test builds a
 * function unit on the bench node. It writes the datapoints it needs with setByte, setTenths,
 * setDate or setDay, or makes them fail with failReads. It then asks the IConsumerActivity, whose
 * answers follow the bench's values at each call, as followingTheProgram shows by changing the
 * week program after taking the activity. init and cleanup rebuild the bench, pin the clock to Now
 * and reset the time-program and mapper statics, so no test sees another's settings.
 */
#include "datapoints/iweektimeprogram.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fixedlocaltime.h"
#include "simplefunctionunits.h"
#include "system/chzonefunctionunit.h"
#include "system/dhwprimaryactivity.h"
#include "system/dhwzonefunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/iconsumeractivity.h"
#include "system/timeprogramcentralheating.h"
#include "system/timeprogramzonedhwprimary.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Tuesday noon.
const QDateTime Now(QDate(2026, 12, 1), QTime(12, 0));

} // namespace

// What a zone and the primary hot-water circuit are doing, read from a node
// of the zones dictionary at the moment of each question.
class TestConsumerActivity : public QObject
{
    Q_OBJECT

    static constexpr uint8_t TwoActivityZone = 3; // no 0x340C, no 0x5419
    // Zone type passed to UnitBench::zone when building a DHWZoneFunctionUnit.
    static constexpr uint8_t HotWaterZone = 7;
    static constexpr uint8_t SixActivityZone = 2; // zone type: cools, lists 0x5419
    // Zone number used as the sub-index of every zone datapoint written below. modesAndIds builds
    // its hot-water zone on number 2, so none of these writes reach it.
    static constexpr uint8_t Zone = 1;
    // Identifier of the SimpleFunctionUnit in primaryCircuit. Its datapoints are written at
    // sub-index 1, except the set point, which is at 0.
    static constexpr uint32_t PrimaryCircuit = 0x07000140;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void holiday_data();
    void holiday();
    void temporaryChange_data();
    void temporaryChange();
    void withoutTheProgram_data();
    void withoutTheProgram();
    void followingTheProgram();
    void modesAndIds();
    void demandState_data();
    void demandState();
    void zoneSetPointText_data();
    void zoneSetPointText();
    void primaryCircuit_data();
    void primaryCircuit();

private:
    // Bench that owns the node and the simulated bus. It is set up in init and torn down in
    // cleanup, so every test starts from an empty bus.
    UnitBench m_zones;
    // Created with Now in init and destroyed in cleanup, so the day-relative rows and the
    // weekday-and-time texts below always measure from the same moment.
    std::unique_ptr<FixedLocalTime> m_clock;
};

void TestConsumerActivity::initTestCase()
{
    // Loads the zones dictionary once for the whole case; cleanupTestCase calls the reset with no
    // argument to drop it again.
    ObjectDictionaryHelper::resetForTesting(UnitBench::dictionary("zones.xml"));
}

void TestConsumerActivity::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestConsumerActivity::init()
{
    m_zones.setUp();
    m_clock = std::make_unique<FixedLocalTime>(Now);
    // Reset on both sides of each test, because followingTheProgram installs a name provider that
    // points at an object local to that test.
    TimeProgramCentralHeating::resetForTesting();
}

void TestConsumerActivity::cleanup()
{
    TimeProgramCentralHeating::resetForTesting();
    m_clock.reset();
    m_zones.tearDown();
    FunctionUnitMapper::resetForTesting();
}

void TestConsumerActivity::holiday_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("scheduled");

    const QDateTime inThreeDays = Now.addDays(3);
    // Started one day before Now, ending three days after it: both running and scheduled, and the
    // end text is the end as day/month/year.
    QTest::newRow("started yesterday") << Now.addDays(-1) << inThreeDays << "04/12/2026" << true << true;
    // Not started yet: scheduled but not running, and no end text, so the text appears only while
    // the holiday runs.
    QTest::newRow("starts tomorrow") << Now.addDays(1) << inThreeDays << "" << false << true;
    // An invalid start does not stop a future end from counting as running, but the holiday is
    // then not scheduled.
    QTest::newRow("no start set: the end still counts") << QDateTime() << inThreeDays << "04/12/2026" << true << false;
    // Both dates in the past: neither running nor scheduled, and no end text.
    QTest::newRow("over") << Now.addDays(-3) << Now.addDays(-1) << "" << false << false;
}

void TestConsumerActivity::holiday()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);

    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(SixActivityZone, Zone));
    // Current mode (0x5410, see modesAndIds) 2, under which the end text follows the holiday dates
    // 0x3421 and 0x3422.
    m_zones.setByte(0x5410, Zone, 2);
    UnitBench::setDate(zone, 0x3421, start);
    UnitBench::setDate(zone, 0x3422, end);

    IConsumerActivity *activity = zone.getConsumerActivity();
    QTEST(activity->getActivityEndTimeString(), "endText");
    QTEST(activity->isHolidayRunning(), "running");
    QTEST(activity->isHolidayScheduled(), "scheduled");
    // The stored end is returned as written, even for a holiday that is over or has no start.
    QCOMPARE(activity->getHolidayEnd(), end);
    // No week program applies while this mode is set.
    QCOMPARE(activity->getCurrentWeekTimeProgram(), nullptr);
}

void TestConsumerActivity::temporaryChange_data()
{
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<bool>("active");

    // Six hours after noon gives 18:00 on the same day, shown as abbreviated weekday and 24-hour
    // time.
    QTest::newRow("later today") << Now.addSecs(6 * 3600) << "Tue 18:00" << true;
    // An end already passed counts as inactive and gives no text, the same as an unset end.
    QTest::newRow("already past") << Now.addSecs(-3600) << "" << false;
    QTest::newRow("not set") << QDateTime() << "" << false;
}

void TestConsumerActivity::temporaryChange()
{
    QFETCH(QDateTime, end);

    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(SixActivityZone, Zone));
    // Mode 3, which modesAndIds shows reads as "Temporary"; 0x3423 is the short temporary change
    // end.
    m_zones.setByte(0x5410, Zone, 3);
    UnitBench::setDate(zone, 0x3423, end);

    IConsumerActivity *activity = zone.getConsumerActivity();
    QTEST(activity->getActivityEndTimeString(), "endText");
    QTEST(activity->isShortTempChangeActive(), "active");
    // The end time is valid exactly when its text is non-empty, whichever row is run.
    QCOMPARE(activity->getActivityEndTime().isValid(), !activity->getActivityEndTimeString().isEmpty());
}

void TestConsumerActivity::withoutTheProgram_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("manual") << true;
    QTest::newRow("current mode does not read") << false;
}

void TestConsumerActivity::withoutTheProgram()
{
    QFETCH(bool, readable);

    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(SixActivityZone, Zone));
    // Heating mode 0x541D is 1 and current mode 0x5410 is 1, the manual case.
    m_zones.setByte(0x3458, Zone, 1);
    m_zones.setByte(0x541D, Zone, 1);
    m_zones.setByte(0x5410, Zone, 1);
    // The failed read makes getCurrentMode answer -1, yet getCurrentProgram below still answers 1.
    if (!readable)
        m_zones.failReads(0x5410, Zone);
    // Every day gets a switch point, so any lookup of the week program would find one; the read
    // counts at the end prove none was made.
    for (uint16_t day = 0x3431; day <= 0x3437; ++day)
        m_zones.setDay(day, Zone, {{6, 0, 1}});

    IConsumerActivity *activity = zone.getConsumerActivity();
    QCOMPARE(activity->getCurrentMode(), readable ? 1 : -1);
    QVERIFY(!activity->getActivityEndTime().isValid());
    QCOMPARE(activity->getActivityEndTimeString(), QString());
    QCOMPARE(activity->getCurrentWeekTimeProgram(), nullptr);
    QCOMPARE(activity->getCurrentSwitchPoint(), nullptr);
    QCOMPARE(activity->getNextSwitchPoint(), nullptr);
    QCOMPARE(activity->getCurrentProgramName(), QString());
    QCOMPARE(activity->getCurrentProgram(), uint8_t(1));
    // The week program was never consulted.
    for (uint16_t day = 0x3431; day <= 0x3437; ++day)
        QCOMPARE(m_zones.readsOf(day, Zone), 0);
}

void TestConsumerActivity::followingTheProgram()
{
    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(SixActivityZone, Zone));
    // Activity names come from this provider, installed on TimeProgramCentralHeating for every
    // zone until init or cleanup resets it.
    UnitActivityNames names(&zone);
    TimeProgramCentralHeating::setActivityNameProvider(&names);
    // Activity n is named by sub-index n+1 of 0x340D: activity 0 is "Sleep" and activity 2 is
    // "Away", each stored NUL-terminated.
    const char *heatingNames[] = {"Sleep", "Home", "Away", "Morning", "Evening", "Own"};
    for (int i = 0; i < 6; ++i)
        m_zones.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, 0x340D, uint8_t(i + 1),
                                   QByteArray(heatingNames[i]) + '\0');
    m_zones.setByte(0x5431, Zone, 1);
    m_zones.setByte(0x3458, Zone, 0);
    m_zones.setByte(0x541D, Zone, 1);
    m_zones.setByte(0x5410, Zone, 0);
    // Current mode 0 follows the program; current activity 0x5413 is 2.
    m_zones.setByte(0x5413, Zone, 2);
    // Tuesday: Sleep until 07:00, then Away; Wednesday from 06:00 Home.
    m_zones.setDay(0x3432, Zone, {{0, 0, 0}, {7, 0, 2}});
    m_zones.setDay(0x3433, Zone, {{6, 0, 1}});

    IConsumerActivity *activity = zone.getConsumerActivity();
    // At noon Tuesday the point in force is the 07:00 Away one, and Tuesday has no later point, so
    // the activity ends at Wednesday's first point, 06:00.
    QCOMPARE(activity->getActivityEndTime(), QDateTime(QDate(2026, 12, 2), QTime(6, 0)));
    QCOMPARE(activity->getActivityEndTimeString(), QStringLiteral("Wed 06:00"));
    // Names taken from the provider come back wrapped in double quotes.
    QCOMPARE(activity->getCurrentActivityName(), QStringLiteral("\"Away\""));
    QCOMPARE(activity->getCurrentProgramName(), QStringLiteral("Week"));
    QVERIFY(!activity->isHolidayRunning());

    // A day without switch points all week: the activity's own text.
    for (uint16_t day = 0x3431; day <= 0x3437; ++day)
        m_zones.setDay(day, Zone, {});
    // With no switch point anywhere, the name falls back to the text of current activity 2, and
    // there is no end.
    QCOMPARE(activity->getCurrentActivityName(), QStringLiteral("Reduced"));
    QCOMPARE(activity->getActivityEndTimeString(), QString());
}

void TestConsumerActivity::modesAndIds()
{
    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(SixActivityZone, Zone));
    // Mode 0x341F is 1 ("Manual"), current mode 3 ("Temporary"), heating mode 2 ("Cooling") and
    // 0x5414 is 1, which reads as OpenTherm control.
    m_zones.setByte(0x341F, Zone, 1);
    m_zones.setByte(0x5410, Zone, 3);
    m_zones.setByte(0x541D, Zone, 2);
    m_zones.setByte(0x5414, Zone, 1);

    IConsumerActivity *activity = zone.getConsumerActivity();
    QCOMPARE(activity->getMode(), 1);
    QCOMPARE(activity->getModeText(), QStringLiteral("Manual"));
    QCOMPARE(activity->getCurrentModeText(), QStringLiteral("Temporary"));
    QCOMPARE(activity->getHeatingMode(), 2);
    QCOMPARE(activity->getHeatingModeText(), QStringLiteral("Cooling"));
    QVERIFY(activity->isOpenThermControlled());
    // The six ids must come back in this order and equal exactly the indices written above.
    QCOMPARE((QList<uint16_t> {activity->getHolidayStartId(), activity->getHolidayEndId(),
                               activity->getShortTempChangeEndId(), activity->getModeId(),
                               activity->getCurrentModeId(), activity->getCurrentActivityId()}),
             (QList<uint16_t> {0x3421, 0x3422, 0x3423, 0x341F, 0x5410, 0x5413}));

    // Unreadable: the neutral answers; the heating mode's text is that of 0.
    for (uint16_t index : {0x341F, 0x5410, 0x541D, 0x5414})
        m_zones.failReads(index, Zone);
    QCOMPARE(activity->getMode(), -1);
    QCOMPARE(activity->getModeText(), QString());
    // Unlike getMode's -1, a failed heating-mode read answers 0.
    QCOMPARE(activity->getHeatingMode(), 0);
    QCOMPARE(activity->getHeatingModeText(), QStringLiteral("Standby"));
    QVERIFY(!activity->isOpenThermControlled());

    // A group without the heating mode has no text for it.
    DHWZoneFunctionUnit hotWater(m_zones.node.get(), UnitBench::zone(HotWaterZone, 2));
    // Empty text rather than "Standby": the hot-water group lacks the heating mode altogether.
    QCOMPARE(hotWater.getConsumerActivity()->getHeatingModeText(), QString());
    QCOMPARE(hotWater.getConsumerActivity()->getMode(), -1);
}

void TestConsumerActivity::demandState_data()
{
    QTest::addColumn<bool>("hotWater");
    QTest::addColumn<double>("flowSetPoint");
    QTest::addColumn<int>("heatingMode");
    QTest::addColumn<int>("secondFlag");
    QTest::addColumn<int>("state");

    // For heating and cooling, the flow set point 0x5408 must exceed 5.0; the states are 1 and 2
    // for heating (without and with 0x5401), 3 and 4 for cooling, and 5 and 6 for hot water, where
    // any value above 0.0 counts.
    QTest::newRow("heating, 5.0 is no demand") << false << 5.0 << 1 << 0 << 0;
    QTest::newRow("heating") << false << 5.1 << 1 << 0 << 1;
    QTest::newRow("heating, second flag") << false << 5.1 << 1 << 1 << 2;
    QTest::newRow("cooling") << false << 5.1 << 2 << 0 << 3;
    QTest::newRow("cooling, second flag") << false << 5.1 << 2 << 1 << 4;
    // Heating mode 0 gives 0 even with a high set point and the second flag.
    QTest::newRow("standby") << false << 40.0 << 0 << 1 << 0;
    QTest::newRow("flow set point does not read") << false << -1.0 << 1 << 0 << 0;
    QTest::newRow("hot water, 0.1") << true << 0.1 << 0 << 0 << 5;
    QTest::newRow("hot water, second flag") << true << 0.1 << 0 << 1 << 6;
    QTest::newRow("hot water, 0.0") << true << 0.0 << 0 << 1 << 0;
}

void TestConsumerActivity::demandState()
{
    QFETCH(bool, hotWater);
    QFETCH(double, flowSetPoint);
    QFETCH(int, heatingMode);
    QFETCH(int, secondFlag);

    // Both unit types are used through the same base pointer and on the same zone number, so each
    // row writes the same datapoints.
    std::unique_ptr<ZoneFunctionUnit> zone;
    if (hotWater)
        zone = std::make_unique<DHWZoneFunctionUnit>(m_zones.node.get(), UnitBench::zone(HotWaterZone, Zone));
    else
        zone = std::make_unique<CHZoneFunctionUnit>(m_zones.node.get(), UnitBench::zone(SixActivityZone, Zone));
    // A negative set point in the data means 0x5408 fails to read, which gives state 0.
    if (flowSetPoint < 0)
        m_zones.failReads(0x5408, Zone);
    else
        m_zones.setTenths(0x5408, Zone, flowSetPoint);
    m_zones.setByte(0x541D, Zone, uint8_t(heatingMode));
    m_zones.setByte(0x5401, Zone, uint8_t(secondFlag));

    QTEST(zone->getConsumerActivity()->getDemandState(), "state");
}

void TestConsumerActivity::zoneSetPointText_data()
{
    QTest::addColumn<uint8_t>("zoneType");
    QTest::addColumn<int>("currentActivity"); // -1: does not read
    QTest::addColumn<QString>("text");

    // A six-activity zone shows its set point in force 0x5419, whatever the activity.
    QTest::newRow("the set point in force") << SixActivityZone << 1 << "19.5 °C";
    // Two-activity zones pick by activity: 1 comfort 0x3426, 0 anti-frost 0x3427, 2 reduced
    // 0x3425, 3 manual 0x3428, each shown with one decimal and " °C".
    QTest::newRow("comfort") << TwoActivityZone << 1 << "21.0 °C";
    QTest::newRow("anti-frost") << TwoActivityZone << 0 << "7.0 °C";
    QTest::newRow("reduced") << TwoActivityZone << 2 << "17.0 °C";
    QTest::newRow("manual") << TwoActivityZone << 3 << "22.0 °C";
    // Any other activity, or a failed read, falls back to the reduced value.
    QTest::newRow("another activity: reduced") << TwoActivityZone << 9 << "17.0 °C";
    QTest::newRow("activity does not read: reduced") << TwoActivityZone << -1 << "17.0 °C";
}

void TestConsumerActivity::zoneSetPointText()
{
    QFETCH(uint8_t, zoneType);
    QFETCH(int, currentActivity);

    CHZoneFunctionUnit zone(m_zones.node.get(), UnitBench::zone(zoneType, Zone));
    // All five set points are written in every row, so only the zone type and the activity decide
    // which one is shown.
    m_zones.setTenths(0x5419, Zone, 19.5);
    m_zones.setTenths(0x3425, Zone, 17.0);
    m_zones.setTenths(0x3426, Zone, 21.0);
    m_zones.setTenths(0x3427, Zone, 7.0);
    m_zones.setTenths(0x3428, Zone, 22.0);
    if (currentActivity < 0)
        m_zones.failReads(0x5413, Zone);
    else
        m_zones.setByte(0x5413, Zone, uint8_t(currentActivity));

    QTEST(zone.getConsumerActivity()->getCurrentSetPointText(), "text");
}

void TestConsumerActivity::primaryCircuit_data()
{
    QTest::addColumn<int>("hotWaterKind"); // -1: does not read
    QTest::addColumn<int>("currentActivity");
    QTest::addColumn<int>("demand");
    QTest::addColumn<QString>("setPointText");
    QTest::addColumn<int>("demandState");

    // Kind 1 shows the 55.0 set point whatever the activity; kind 3 shows none; kind 0 shows it
    // only for activity 2; and a failed kind read behaves as 0. State 6 is the
    // hot-water-with-second-flag value of demandState.
    QTest::newRow("tank, comfort, demand") << 1 << 1 << 1 << "55.0 °C" << 6;
    QTest::newRow("no hot water") << 3 << 2 << 0 << "" << 0;
    QTest::newRow("instantaneous, reduced") << 0 << 1 << 0 << "" << 0;
    QTest::newRow("instantaneous, comfort") << 0 << 2 << 1 << "55.0 °C" << 6;
    QTest::newRow("kind does not read: as instantaneous") << -1 << 1 << 0 << "" << 0;
}

void TestConsumerActivity::primaryCircuit()
{
    QFETCH(int, hotWaterKind);
    QFETCH(int, currentActivity);
    QFETCH(int, demand);

    SimpleFunctionUnit unit(m_zones.node.get(), PrimaryCircuit, 1);
    TimeProgramZoneDHWPrimary program(&unit);
    // The activity keeps pointers to the unit and the program, which are declared first and so are
    // destroyed after it.
    DHWPrimaryActivity activity(&unit, &program);
    if (hotWaterKind < 0)
        m_zones.failReads(0x365B, 1);
    else
        m_zones.setByte(0x365B, 1, uint8_t(hotWaterKind));
    m_zones.setByte(0x560F, 1, uint8_t(currentActivity));
    // The demand lives in 0x5707 sub-index 0 as a raw two-byte value, picked by the row's demand
    // column.
    m_zones.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, 0x5707, 0,
                               QByteArray::fromHex(demand ? "0301" : "0300"));
    // The set point is at sub-index 0, not 1 like the circuit's other datapoints.
    m_zones.setTenths(0x5610, 0, 55.0);
    m_zones.setByte(0x560E, 1, 1);

    QTEST(activity.getCurrentSetPointText(), "setPointText");
    QTEST(activity.getDemandState(), "demandState");
    // The second demand flag always equals the demand here.
    QCOMPARE(activity.hasSecondDemandFlag(), activity.hasDemand());
    QCOMPARE(activity.getCurrentActivity(), currentActivity);
    // Activity 1 is named "Saving"; activity 2 is named "Warm".
    QCOMPARE(activity.getCurrentActivityName(), currentActivity == 1 ? QStringLiteral("Saving") : QStringLiteral("Warm"));
    QCOMPARE(activity.getCurrentModeText(), QStringLiteral("Manual"));
    QCOMPARE(activity.getHeatingMode(), 0);
    QCOMPARE(activity.getHeatingModeText(), QString());
    QVERIFY(!activity.isOpenThermControlled());
    // Its short temporary change end id is 0x3660, not the zone's 0x3423.
    QCOMPARE(activity.getShortTempChangeEndId(), uint16_t(0x3660));
}

TAVRINO_TEST_GUILESS_MAIN(TestConsumerActivity)
#include "tst_consumeractivity.moc"
