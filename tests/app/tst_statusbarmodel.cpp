/*
 * Tests StatusBarModel over a FunctionUnitMapper of listed nodes on a datapoint bench, with timers
 * from FakeTimers so that time moves only through advance(). addNode creates the nodes.
 * giveProducer adds a producer unit and the shared FixedMonitor, whose record feeds the fast
 * update, and setModeInputs adds the four operating mode inputs. Tests call fastUpdate and
 * slowUpdate directly or advance the fake timers, and they post events through HMIEventAggregator,
 * delivering them at once with deliverPostedEvents. Clocks come from FixedLocalTime,
 * RunningLocalTime or the sample simulation, and the last test loads the QML entry screen to check
 * that the status bar follows the model.
 */
#include "app/qtquick1applicationviewer.h"
#include "appliance/errorpriorityevent.h"
#include "appliance/systemtimechangeevent.h"
#include "app/registerqmlenums.h"
#include "app/statusbarmodel.h"
#include "app/vx7application.h"
#include "benchaddress.h"
#include "bus/busqueryhandler.h"
#include "datapointbench.h"
#include "datapoints/itrendingstringmonitor.h"
#include "datapoints/metadatapointenum.h"
#include "dictionary/obdmetadatapoint.h"
#include "faketimers.h"
#include "fixedlocaltime.h"
#include "foundation/localtimeprovider.h"
#include "kvodates.h"
#include "foundation/hmieventaggregator.h"
#include "listednode.h"
#include "samplesimulation.h"
#include "scriptednode.h"
#include "simulationfiles.h"
#include "simplefunctionunits.h"
#include "system/errorentry.h"
#include "system/functionunitmapper.h"
#include "system/loadtestmodechangeevent.h"
#include "system/node.h"
#include "system/servicenotificationchangeevent.h"
#include "testmain.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QResource>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// The operating mode's inputs: on, the two availabilities, the selection.
const uint16_t ModeInputs[] = {0x3012, 0x301E, 0x301F, 0x3011};

// A status-record monitor that answers with the record a test sets.
class FixedMonitor : public ITrendingStringMonitor
{
public:
    // Counts each request, so tests can tell when and how often an update has read the record.
    HmiTrendingString getTrendingString() override
    {
        ++asked;
        return record;
    }
    // Every flag answers false and trendingStringChanged does nothing; only the record varies
    // between tests.
    bool isServiceNotificationFlagSet() override { return false; }
    bool isWaterPressureAvailable() override { return false; }
    bool isStatusByte3Bit1Set() override { return false; }
    bool isDHWOpenThermPresent() override { return false; }
    bool isPowerDownResetRequired() override { return false; }
    void trendingStringChanged(HmiTrendingString) override {}

    // Set by a test before an update; init resets it and the counter by assigning a fresh monitor.
    HmiTrendingString record;
    int asked = 0;
};

// A node as the registry lists it, that may have a producer unit, a status
// record monitor and the operating mode's input datapoints.
class InstalledNode : public ListedNode
{
public:
    // Listed on the bench's line under the given node id.
    InstalledNode(uint8_t nodeId)
        : ListedNode(Line, nodeId)
    {}

    // Hands out the producer only for this one type with variant 1 and subtype -1, and only once
    // giveProducer has made it; every other request gets null.
    FunctionUnit *getFunctionUnitByType(uint16_t id, int variant, int subtype) override
    {
        if (producer && id == 0x1001 && variant == 1 && subtype == -1)
            return producer.get();
        return nullptr;
    }
    // Null until giveProducer sets it; a test may set it back to null to take the monitor away.
    ITrendingStringMonitor *getTrendingStringMonitor() override { return monitor; }
    // Only sub-index 0 of an index set up by setModeInputs gives a datapoint; anything else gets
    // null, as for an input the node lacks.
    IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t index, int subIndex) override
    {
        auto it = inputs.find(index);
        return subIndex == 0 && it != inputs.end() ? it->second.get() : nullptr;
    }

    // Null until giveProducer; a test may reset it to take the producer away.
    std::unique_ptr<SimpleProducerUnit> producer;
    ITrendingStringMonitor *monitor = nullptr;
    // Keyed by index and filled by setModeInputs.
    std::map<uint16_t, std::unique_ptr<MetaDataPointEnum>> inputs;
};

// A status record of 24 bytes with the given bytes set.
HmiTrendingString record(std::initializer_list<std::pair<int, uint8_t>> bytes)
{
    // Starts from all zero bytes, so only the listed bytes are set; a later entry for the same
    // byte overwrites an earlier one.
    QByteArray raw(HmiTrendingString::Size, '\0');
    for (const auto &byte : bytes)
        raw[byte.first] = char(byte.second);
    return *HmiTrendingString::fromBytes(raw);
}

// One raw byte with the given value, the form in which the mode inputs are written to the bus.
QByteArray byteOf(int value)
{
    return QByteArray(1, char(value));
}

// The process-wide local time running on the fake timers' clock from the
// time last set, slower than they by some thousandths (so that a timer
// comes early for it).
class RunningLocalTime : public FixedLocalTime
{
public:
    // Keeps a reference to the timers, so the timers must outlive the clock.
    explicit RunningLocalTime(const FakeTimers &timers)
        : m_timers(timers)
    {}

    // Adds the timers' elapsed milliseconds since the last set, cut by slowPerMille thousandths,
    // to the time last set. With slowPerMille 20, 30 000 ms on the timers move this clock 29 400
    // ms, so a 30 s timer fires 600 ms before this clock reaches 30 s.
    QDateTime currentDateTime() override
    {
        return now.addMSecs((m_timers.now() - m_setAt) * (1000 - slowPerMille) / 1000);
    }
    // Stores the timers' current time along with the new time, so the clock runs on from this
    // moment and not from the start.
    void set(const QDateTime &time)
    {
        now = time;
        m_setAt = m_timers.now();
    }

    // 0 by default, which makes the clock run exactly with the timers.
    int slowPerMille = 0;

private:
    const FakeTimers &m_timers;
    // Timer time at the last set(); 0 until set is called.
    qint64 m_setAt = 0;
};

} // namespace

// The status bar's model over a registry of listed nodes, on a fake bus and a
// fake clock, and the QML status bar bound to it.
class TestStatusBarModel : public QObject
{
    Q_OBJECT

    static constexpr uint8_t MasterId = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void publishedAndIdleUntilTheTimersFire();
    void slowUpdate();
    void setClockIsShownAtOnce();
    void minuteTurnsWithTheRunningClock_data();
    void minuteTurnsWithTheRunningClock();
    void simulatedClockRunsAndTakesChanges();
    void producerFields_data();
    void producerFields();
    void withoutProducerOnlyTheModeIconIsRefreshed();
    void operatingModeIcon_data();
    void operatingModeIcon();
    void modeIsBuiltOnceTheMasterNodeIsThere();
    void loadTestAndServiceNotification();
    void errorIndicator_data();
    void errorIndicator();
    void lastErrorIsTakenOverAtConstruction();
    void settersSignalOnlyChanges();
    void statusBarShowsTheModel();

private:
    // The node is owned by m_nodes and registered with the mapper, so the model finds it through
    // the mapper.
    InstalledNode *addNode(uint8_t nodeId);
    // Gives the node the operating mode's inputs with these values (-1: the
    // input cannot be read).
    void setModeInputs(InstalledNode *node, const QList<int> &values);
    void giveProducer(InstalledNode *node);
    // The view may be null; only with a view does the model publish itself as a context property.
    void makeModel(QQuickView *view = nullptr);
    // Sends the events posted to the aggregator at once, so a test sees the model's reaction
    // before its next line.
    void deliverPostedEvents() { QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance()); }

    // The bench on the master node's address.
    DataPointBench m_bench {Line, MasterId};
    // Holds raw pointers to the nodes in m_nodes; cleanup resets it before clearing the nodes.
    std::unique_ptr<FunctionUnitMapper> m_mapper;
    std::vector<std::unique_ptr<InstalledNode>> m_nodes;
    // Shared by every node that gets a producer through giveProducer.
    FixedMonitor m_monitor;
    // Created anew in init; the model takes its timers from their factory, so no real timer is
    // involved.
    std::unique_ptr<FakeTimers> m_timers;
    std::unique_ptr<StatusBarModel> m_model;
};

void TestStatusBarModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
    // The QML enums and the branding resource are registered once for the status bar QML loaded in
    // the last test; the resource is unregistered in cleanupTestCase.
    registerQmlEnums();
    QVERIFY(QResource::registerResource(QStringLiteral("compiled_resources/branding.rcc")));
}

void TestStatusBarModel::cleanupTestCase()
{
    QResource::unregisterResource(QStringLiteral("compiled_resources/branding.rcc"));
    closeSampleDictionary();
}

void TestStatusBarModel::init()
{
    m_bench.setUp();
    m_mapper = std::make_unique<FunctionUnitMapper>(1, 0);
    // A fresh monitor clears the record and the ask count left by the previous test.
    m_monitor = FixedMonitor();
    m_timers = std::make_unique<FakeTimers>();
}

void TestStatusBarModel::cleanup()
{
    // The model goes first because it was built on the timers and the mapper, and the nodes go
    // after the mapper that points to them. The aggregator and the local time provider are then
    // reset so that no event, error or clock carries into the next test.
    m_model.reset();
    m_timers.reset();
    m_mapper.reset();
    m_nodes.clear();
    m_bench.tearDown();
    HMIEventAggregator::resetForTesting();
    LocalTimeProvider::resetForTesting();
}

InstalledNode *TestStatusBarModel::addNode(uint8_t nodeId)
{
    m_nodes.push_back(std::make_unique<InstalledNode>(nodeId));
    m_mapper->addNode(m_nodes.back().get());
    return m_nodes.back().get();
}

void TestStatusBarModel::setModeInputs(InstalledNode *node, const QList<int> &values)
{
    // Reads values 0 to 3 in the order of ModeInputs, so values needs at least four entries.
    for (int i = 0; i < 4; ++i) {
        // Each input takes its definition from the dictionary's entry for that index at sub-index
        // 0; the test fails when that entry is not an enum.
        const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(
            qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(ModeInputs[i], 0));
        QVERIFY(entry);
        node->inputs[ModeInputs[i]] = std::make_unique<MetaDataPointEnum>(node, &m_bench.handler, entry, nullptr, 0);
        // A negative value makes every read of that input fail instead of writing a byte.
        if (values.at(i) >= 0)
            m_bench.bus.setValue(Line, node->nodeId, ModeInputs[i], 0, byteOf(values.at(i)));
        else
            m_bench.bus.failReadsOf(Line, node->nodeId, ModeInputs[i], 0);
    }
}

void TestStatusBarModel::giveProducer(InstalledNode *node)
{
    // Makes the producer on the node, and from then on the node reports the shared monitor.
    node->producer = std::make_unique<SimpleProducerUnit>(node, 0);
    node->monitor = &m_monitor;
}

void TestStatusBarModel::makeModel(QQuickView *view)
{
    m_model = std::make_unique<StatusBarModel>(view, m_mapper.get(), m_timers->factory());
}

void TestStatusBarModel::publishedAndIdleUntilTheTimersFire()
{
    // Until the first timer fires at 5000 ms, the model reads nothing and publishes nothing but
    // itself.
    FixedLocalTime now(QDateTime(QDate(2026, 3, 1), QTime(7, 5)));
    InstalledNode *node = addNode(MasterId);
    node->xelbusId = 5;
    giveProducer(node);
    m_monitor.record = record({{1, 0x01}, {15, 0x1F}, {16, 0x27}});
    setModeInputs(node, {1, 0, 0, 0});
    QQuickView view;
    makeModel(&view);

    QCOMPARE(view.rootContext()->contextProperty("StatusBarModel").value<QObject *>(), m_model.get());
    QCOMPARE(m_model->errorColor(), QVariant(QStringLiteral("#00000000")));
    QVERIFY(!m_model->localTime().isValid());
    QVERIFY(m_model->xelbusNodeIDs().isEmpty());
    QCOMPARE(m_model->operatingModeIconSource(), QString());
    // Right after construction two fake timers are running.
    QCOMPARE(m_timers->activeCount(), 2);

    m_timers->advance(4999);
    QCOMPARE(m_monitor.asked, 0);
    QVERIFY(m_bench.bus.reads.isEmpty());
    // At 5000 ms the first fast tick asks the monitor once. Bytes 15 and 16 give power 100 and
    // inputs {1, 0, 0, 0} give the heating icon, while the time stays invalid because no slow tick
    // has come yet.
    m_timers->advance(1);
    QCOMPARE(m_monitor.asked, 1);
    QCOMPARE(m_model->powerLevel(), 100);
    QCOMPARE(m_model->operatingModeIconSource(), QStringLiteral("qrc:/resources/images/unselected/Mode_Heating.png"));
    QVERIFY(!m_model->localTime().isValid());

    // At 30 000 ms the fast timer has fired six times, once every 5 s, and the first slow tick has
    // set the time and the xelbus ids.
    m_timers->advance(25000);
    QCOMPARE(m_monitor.asked, 6);
    QCOMPARE(m_model->localTime(), now.now);
    QCOMPARE(m_model->xelbusNodeIDs(), QList<int> {5});
}

void TestStatusBarModel::slowUpdate()
{
    FixedLocalTime now(QDateTime(QDate(2026, 3, 1), QTime(7, 5)));
    // Node 2 has -1 as its xelbus id and is left out, so nodes 1, 2 and 4 give {5, 9}.
    addNode(1)->xelbusId = 5;
    addNode(2)->xelbusId = -1;
    addNode(4)->xelbusId = 9;
    makeModel();
    QSignalSpy time(m_model.get(), &StatusBarModel::localTimeChanged);
    QSignalSpy ids(m_model.get(), &StatusBarModel::xelbusNodeIDsChanged);

    // The first update signals both the list and the time once.
    m_model->slowUpdate();
    QCOMPARE(m_model->xelbusNodeIDs(), (QList<int> {5, 9}));
    QCOMPARE(ids.count(), 1);
    QCOMPARE(time.count(), 1);

    // The same list and the same time again: no signal.
    m_model->slowUpdate();
    QCOMPARE(ids.count(), 1);
    QCOMPARE(time.count(), 1);

    // The same length, another element.
    m_nodes.back()->xelbusId = 10;
    // The time also moves a minute, so this update signals both again.
    now.now = now.now.addSecs(60);
    m_model->slowUpdate();
    QCOMPARE(m_model->xelbusNodeIDs(), (QList<int> {5, 10}));
    QCOMPARE(ids.count(), 2);
    QCOMPARE(m_model->localTime(), now.now);
    QCOMPARE(time.count(), 2);
}

void TestStatusBarModel::setClockIsShownAtOnce()
{
    FixedLocalTime now(QDateTime(QDate(2026, 3, 1), QTime(7, 5)));
    makeModel();
    // slowUpdate takes the first time; the later clock change shows only through the time change
    // event, without another slowUpdate.
    m_model->slowUpdate();
    now.now = QDateTime(QDate(2026, 3, 2), QTime(18, 40));
    HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
    deliverPostedEvents();
    QCOMPARE(m_model->localTime(), now.now);
}

void TestStatusBarModel::minuteTurnsWithTheRunningClock_data()
{
    QTest::addColumn<int>("setAfterMs"); // into the 30 s between the clock's readings
    QTest::addColumn<QTime>("setTo");
    QTest::addColumn<int>("slowPerMille");
    QTest::addColumn<QTime>("setBackTo"); // after two minutes; invalid for none

    // Each row sets the clock at a different point of a 30 s interval. "timers a second early"
    // runs the clock 20 thousandths slower, about 600 ms behind per interval. The two set back
    // rows set the clock again to setBackTo halfway through the five minutes.
    QTest::newRow("set 23 s after a reading") << 23000 << QTime(14, 5) << 0 << QTime();
    QTest::newRow("set just before a reading") << 29990 << QTime(14, 5, 12) << 0 << QTime();
    QTest::newRow("set at a reading, mid-minute") << 30000 << QTime(9, 59, 30, 500) << 0 << QTime();
    QTest::newRow("timers a little early") << 23000 << QTime(14, 5) << 1 << QTime();
    QTest::newRow("timers a second early") << 11000 << QTime(14, 5, 40) << 20 << QTime();
    QTest::newRow("set back") << 23000 << QTime(14, 5, 40) << 0 << QTime(13, 59, 50);
    QTest::newRow("set back within the minute") << 7000 << QTime(14, 5, 40) << 0 << QTime(14, 7, 5);
}

// Between the clock's readings every 30 s the minute shown turns within 2 s
// of the clock's, whenever the clock was set, without waking the program
// more than a few times a minute.
void TestStatusBarModel::minuteTurnsWithTheRunningClock()
{
    QFETCH(int, setAfterMs);
    QFETCH(QTime, setTo);
    QFETCH(int, slowPerMille);
    QFETCH(QTime, setBackTo);
    // The clock starts at 07:00 on the fake timers and runs slowPerMille thousandths slower than
    // they do.
    RunningLocalTime clock(*m_timers);
    clock.slowPerMille = slowPerMille;
    clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 0)));
    makeModel();
    QSignalSpy changes(m_model.get(), &StatusBarModel::localTimeChanged);
    // Sets the clock and delivers the time change event at once, as the user's setting would.
    const auto setClock = [&](const QTime &time) {
        clock.set(QDateTime(QDate(2026, 3, 1), time));
        HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
        deliverPostedEvents();
    };
    const auto minute = [](const QDateTime &time) { return time.toString(QStringLiteral("hh:mm")); };

    // Moves past the first reading at SlowIntervalMs and then setAfterMs into the next interval;
    // with 23000 the set comes at 53 000 ms.
    m_timers->advance(StatusBarModel::SlowIntervalMs + setAfterMs);
    setClock(setTo);
    // Only the changes in the five minutes that follow are counted.
    changes.clear();
    const int stepMs = 100;
    // 5 * 60000 / 100 gives 3000 steps of 100 ms, five minutes in all, and the shown minute is
    // checked after each step.
    const int steps = 5 * 60000 / stepMs;
    for (int step = 1; step <= steps; ++step) {
        m_timers->advance(stepMs);
        if (step == steps / 2 && setBackTo.isValid())
            setClock(setBackTo);
        const QDateTime now = clock.currentDateTime();
        const QString shown = minute(m_model->localTime());
        // Either the clock's minute, or, in the 2 s after its turn, the one
        // before.
        if (shown != minute(now)) {
            // For example, at 14:06:01.5 a shown 14:05 passes because the clock read 14:05:59.5
            // two seconds earlier; at 14:06:02.5 it fails.
            QVERIFY2(shown == minute(now.addMSecs(-2000)),
                     qPrintable(QStringLiteral("%1 shown at %2").arg(shown, now.toString(QStringLiteral("hh:mm:ss.zzz")))));
        }
    }
    // Two readings and a minute's turn a minute, and one wake-up more where
    // the timer came early; never a ticking clock.
    QVERIFY2(changes.count() <= 5 * 5, qPrintable(QString::number(changes.count())));
}

// The sample installation's simulation, on the fake clock: the appliance's
// clock (0x3042) runs, so the bar's time runs on across its readings of it; a
// time another process writes to the live file, or the user sets, shows at
// the next reading, and runs on from there.
void TestStatusBarModel::simulatedClockRunsAndTakesChanges()
{
    // The simulation, the appliance time provider and the model all take the fake timers' time, so
    // advance() also drives the appliance's clock.
    const auto monotonic = [this] { return m_timers->now(); };
    SampleSimulation sample(monotonic);
    Node master(&sample.handler, nodeRecord(0, 1, 0x1A01));
    master.initialize();
    // Makes the bar's local time come from the master node's clock as the sample simulation serves
    // it.
    QVERIFY(VX7Application::useApplianceTimeProvider(&master, monotonic));
    makeModel();
    const auto shown = [this] { return m_model->localTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); };

    // 1 December 2026, 12:00 at the start of the sample; two minutes later,
    // two minutes more.
    m_timers->advance(StatusBarModel::SlowIntervalMs);
    // One 30 s interval after the start gives 12:00:30, and four more give 12:02:30, 150 s in all.
    QCOMPARE(shown(), QStringLiteral("2026-12-01 12:00:30"));
    m_timers->advance(4 * StatusBarModel::SlowIntervalMs);
    QCOMPARE(shown(), QStringLiteral("2026-12-01 12:02:30"));

    // The live file holds the clock's timestamp bytes as upper-case hex after its address;
    // swapping that text for 3 December 18:40 changes the appliance's clock.
    const QByteArray before = "1,0x3042,0," + timestampBytes(kvoDate(2026, 12, 1, 12, 0)).toHex(' ').toUpper();
    const QByteArray after = "1,0x3042,0," + timestampBytes(kvoDate(2026, 12, 3, 18, 40)).toHex(' ').toUpper();
    QByteArray live = sample.files.live();
    QVERIFY(live.contains(before));
    sample.files.writeLive(live.replace(before, after));
    // One millisecond before the next reading the old time still shows; the reading at the end of
    // the interval takes 18:40:00, and two more intervals give 18:41:00.
    m_timers->advance(StatusBarModel::SlowIntervalMs - 1);
    QCOMPARE(shown(), QStringLiteral("2026-12-01 12:02:30"));
    m_timers->advance(1);
    QCOMPARE(shown(), QStringLiteral("2026-12-03 18:40:00"));
    m_timers->advance(2 * StatusBarModel::SlowIntervalMs);
    QCOMPARE(shown(), QStringLiteral("2026-12-03 18:41:00"));

    // Set by the user: shown at once, and running on.
    QVERIFY(LocalTimeProvider::instance().setStandardTime(QDateTime(QDate(2026, 12, 4), QTime(7, 45))));
    HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
    deliverPostedEvents();
    QCOMPARE(shown(), QStringLiteral("2026-12-04 07:45:00"));
    m_timers->advance(3 * StatusBarModel::SlowIntervalMs);
    QCOMPARE(shown(), QStringLiteral("2026-12-04 07:46:30"));
}

// Each row gives the record bytes that are set and the fields expected after one fast update.
void TestStatusBarModel::producerFields_data()
{
    using Bytes = QList<QPair<int, int>>;
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<bool>("chDisabled");
    QTest::addColumn<bool>("flameOn");
    QTest::addColumn<bool>("dhwPrimaryActive");
    QTest::addColumn<bool>("heatDemand");
    QTest::addColumn<int>("powerLevel");

    // With all bytes zero, heating shows as disabled. Only bit 0x02 of byte 0 enables it; 0xFD,
    // which has every other bit set, leaves it disabled.
    QTest::newRow("all clear") << Bytes() << true << false << false << false << 0;
    QTest::newRow("heating enabled") << Bytes {{0, 0x02}} << false << false << false << false << 0;
    QTest::newRow("other bits of byte 0") << Bytes {{0, 0xFD}} << true << false << false << false << 0;
    QTest::newRow("flame") << Bytes {{1, 0x01}} << true << true << false << false << 0;
    QTest::newRow("hot water") << Bytes {{2, 0x10}} << true << false << true << false << 0;
    // Byte 8 at 1 or 2 gives heat demand; 3 does not.
    QTest::newRow("status 1") << Bytes {{8, 1}} << true << false << false << true << 0;
    QTest::newRow("status 2") << Bytes {{8, 2}} << true << false << false << true << 0;
    QTest::newRow("status 3") << Bytes {{8, 3}} << true << false << false << false << 0;
    // Bytes 15 and 16 form a little-endian word cut to hundreds: 0x271F is 10015 and gives 100, 99
    // gives 0, and 65535 gives 655.
    QTest::newRow("power 10015") << Bytes {{15, 0x1F}, {16, 0x27}} << true << false << false << false << 100;
    QTest::newRow("power 99") << Bytes {{15, 99}} << true << false << false << false << 0;
    QTest::newRow("power 65535") << Bytes {{15, 0xFF}, {16, 0xFF}} << true << false << false << false << 655;
}

void TestStatusBarModel::producerFields()
{
    using Bytes = QList<QPair<int, int>>;
    QFETCH(Bytes, bytes);
    QFETCH(bool, chDisabled);
    QFETCH(bool, flameOn);
    QFETCH(bool, dhwPrimaryActive);
    QFETCH(bool, heatDemand);
    QFETCH(int, powerLevel);

    QByteArray raw(HmiTrendingString::Size, '\0');
    for (const auto &byte : bytes)
        raw[byte.first] = char(byte.second);
    m_monitor.record = *HmiTrendingString::fromBytes(raw);
    // A node before the producer's, without one.
    addNode(2);
    // The producer sits on node 3, after node 2 which has none, so the model has to look past the
    // first node.
    giveProducer(addNode(3));
    makeModel();

    m_model->fastUpdate();
    QCOMPARE(m_model->chDisabled(), chDisabled);
    QCOMPARE(m_model->flameOn(), flameOn);
    QCOMPARE(m_model->dhwPrimaryActive(), dhwPrimaryActive);
    QCOMPARE(m_model->heatDemand(), heatDemand);
    QCOMPARE(m_model->powerLevel(), powerLevel);
}

void TestStatusBarModel::withoutProducerOnlyTheModeIconIsRefreshed()
{
    // The master node has a producer, the inputs for cooling, and a record with heating enabled,
    // flame, heat demand and power 100.
    InstalledNode *master = addNode(MasterId);
    giveProducer(master);
    m_monitor.record = record({{0, 0x02}, {1, 0x01}, {8, 2}, {15, 0x1F}, {16, 0x27}});
    setModeInputs(master, {1, 1, 1, 1});
    makeModel();
    m_model->fastUpdate();
    QCOMPARE(m_model->operatingModeIconSource(), QStringLiteral("qrc:/resources/images/unselected/Mode_Cooling.png"));

    // The producer goes; the mode changes to off.
    master->producer.reset();
    m_monitor.record = HmiTrendingString();
    // Only the on input changes, to 0, which gives the off icon; the producer fields keep the
    // values of the last record read, although the record has been cleared.
    m_bench.bus.setValue(Line, MasterId, 0x3012, 0, byteOf(0));
    m_model->fastUpdate();
    QCOMPARE(m_model->operatingModeIconSource(), QStringLiteral("qrc:/resources/images/unselected/Mode_Off.png"));
    QVERIFY(!m_model->chDisabled());
    QVERIFY(m_model->flameOn());
    QVERIFY(m_model->heatDemand());
    QCOMPARE(m_model->powerLevel(), 100);

    // A producer without a status-record monitor leaves them as well.
    giveProducer(master);
    master->monitor = nullptr;
    m_model->fastUpdate();
    QVERIFY(m_model->flameOn());
    QCOMPARE(m_model->powerLevel(), 100);
}

void TestStatusBarModel::operatingModeIcon_data()
{
    QTest::addColumn<QList<int>>("inputs"); // 0x3012, 0x301E, 0x301F, 0x3011; -1 unreadable
    QTest::addColumn<QString>("icon");

    const QString unchanged = QStringLiteral("unchanged");
    QTest::newRow("heating") << QList<int> {1, 0, 0, 0} << "qrc:/resources/images/unselected/Mode_Heating.png";
    QTest::newRow("off") << QList<int> {0, 0, 0, 0} << "qrc:/resources/images/unselected/Mode_Off.png";
    QTest::newRow("auto") << QList<int> {1, 1, 1, 0} << "qrc:/resources/images/unselected/Mode_Auto.png";
    QTest::newRow("cooling") << QList<int> {1, 1, 1, 1} << "qrc:/resources/images/unselected/Mode_Cooling.png";
    QTest::newRow("unreadable") << QList<int> {-1, -1, -1, -1} << unchanged;
}

void TestStatusBarModel::operatingModeIcon()
{
    QFETCH(QList<int>, inputs);
    QFETCH(QString, icon);
    // The inputs go on the master node, the node the mode is built over.
    setModeInputs(addNode(MasterId), inputs);
    makeModel();
    // The icon is set to this text before the update, so the unreadable case can show that the
    // update leaves it as it was.
    m_model->setOperatingModeIconSource(QStringLiteral("unchanged"));

    m_model->fastUpdate();
    QCOMPARE(m_model->operatingModeIconSource(), icon);
}

void TestStatusBarModel::modeIsBuiltOnceTheMasterNodeIsThere()
{
    // Only a node that is not the master: nothing to build the mode over.
    addNode(2);
    makeModel();
    m_model->fastUpdate();
    QCOMPARE(m_model->operatingModeIconSource(), QString());

    // Adding the master afterwards is enough: the next fast update builds the mode and shows
    // heating.
    setModeInputs(addNode(MasterId), {1, 0, 0, 0});
    m_model->fastUpdate();
    QCOMPARE(m_model->operatingModeIconSource(), QStringLiteral("qrc:/resources/images/unselected/Mode_Heating.png"));
}

void TestStatusBarModel::loadTestAndServiceNotification()
{
    makeModel();
    QSignalSpy loadTest(m_model.get(), &StatusBarModel::loadTestActiveChanged);
    QSignalSpy service(m_model.get(), &StatusBarModel::serviceNotificationActiveChanged);

    // Load test modes 3, 1 and 0xFF count as active and only 0 as inactive; the second step
    // repeats true, so four steps give three changes.
    const struct
    {
        int loadTestMode;
        bool active;
    } loadTests[] = {{3, true}, {1, true}, {0, false}, {0xFF, true}};
    for (const auto &step : loadTests) {
        HMIEventAggregator::postEvent(new LoadTestModeChangeEvent(nullptr, uint8_t(step.loadTestMode)), 0);
        deliverPostedEvents();
        QCOMPARE(m_model->loadTestActive(), step.active);
    }
    QCOMPARE(loadTest.count(), 3);

    // Service notification 1 and then 0 gives two changes.
    HMIEventAggregator::postEvent(new ServiceNotificationChangeEvent(nullptr, 1), 0);
    deliverPostedEvents();
    QVERIFY(m_model->serviceNotificationActive());
    HMIEventAggregator::postEvent(new ServiceNotificationChangeEvent(nullptr, 0), 0);
    deliverPostedEvents();
    QVERIFY(!m_model->serviceNotificationActive());
    QCOMPARE(service.count(), 2);
}

void TestStatusBarModel::errorIndicator_data()
{
    // Each row gives the error code and priority posted and the active state and colour expected.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("colour");

    // Priorities 3, 6 and 0 show the error in orange, grey and red; 4 and 7 leave it hidden and
    // transparent, as code 255 does. Code 255 with priority 0 is inactive but still red.
    QTest::newRow("blocking") << 10 << 3 << true << "#FF7800";
    QTest::newRow("attention") << 10 << 6 << true << "grey";
    QTest::newRow("lockout") << 10 << 0 << true << "red";
    QTest::newRow("priority 4") << 10 << 4 << false << "#00000000";
    QTest::newRow("priority 7") << 10 << 7 << false << "#00000000";
    QTest::newRow("cleared") << 255 << 7 << false << "#00000000";
    QTest::newRow("no code, priority 0") << 255 << 0 << false << "red";
}

void TestStatusBarModel::errorIndicator()
{
    QFETCH(int, code);
    QFETCH(int, priority);
    QFETCH(bool, active);
    QFETCH(QString, colour);
    makeModel();
    // Each case starts from another shown error.
    ErrorEntry entry;
    entry.setErrorCode(1);
    // The first error has priority 3, or 6 when the case itself uses 3, so the second event always
    // changes the priority.
    entry.setErrorPriority(priority == 3 ? 6 : 3);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&entry), 0);
    deliverPostedEvents();
    QVERIFY(m_model->errorActive());

    // The same entry is posted again with the case's code and priority.
    entry.setErrorCode(code);
    entry.setErrorPriority(priority);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&entry), 0);
    deliverPostedEvents();
    QCOMPARE(m_model->errorActive(), active);
    QCOMPARE(m_model->errorColor(), QVariant(colour));
}

void TestStatusBarModel::lastErrorIsTakenOverAtConstruction()
{
    // An error with priority 0 is posted before any model exists; the model built afterwards still
    // shows it, in red.
    ErrorEntry entry;
    entry.setErrorCode(6);
    entry.setErrorGroup(2);
    entry.setErrorPriority(0);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&entry), 0);
    deliverPostedEvents();

    makeModel();
    QVERIFY(m_model->errorActive());
    QCOMPARE(m_model->errorColor(), QVariant(QStringLiteral("red")));
}

void TestStatusBarModel::settersSignalOnlyChanges()
{
    makeModel();
    QSignalSpy colour(m_model.get(), &StatusBarModel::errorColorChanged);
    QSignalSpy power(m_model.get(), &StatusBarModel::powerLevelChanged);
    QSignalSpy filling(m_model.get(), &StatusBarModel::autoFillingStatusChanged);

    // These match the model's starting values, so none of them signals.
    m_model->setErrorColor(QStringLiteral("#00000000"));
    m_model->setPowerLevel(0);
    m_model->setAutoFillingStatus(0);
    QCOMPARE(colour.count() + power.count() + filling.count(), 0);

    // Repeating a value signals only once, and each signal carries the new value.
    m_model->setErrorColor(QStringLiteral("red"));
    m_model->setErrorColor(QStringLiteral("red"));
    m_model->setPowerLevel(40);
    m_model->setPowerLevel(40);
    m_model->setAutoFillingStatus(2);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.at(0).at(0), QVariant(QStringLiteral("red")));
    QCOMPARE(power.count(), 1);
    QCOMPARE(power.at(0).at(0).toInt(), 40);
    QCOMPARE(filling.count(), 1);
}

void TestStatusBarModel::statusBarShowsTheModel()
{
    QtQuick1ApplicationViewer view;
    // The model is made before the QML file is loaded, so the context property it sets on the view
    // is already there when the status bar binds to it.
    makeModel(&view);
    view.setMainQmlFile(QStringLiteral("qrc:/qml/EntryScreen.qml"));
    QCOMPARE(view.status(), QQuickView::Ready);
    QObject *bar = view.rootObject()->findChild<QObject *>(QStringLiteral("statusBar"));
    QVERIFY(bar);
    auto item = [bar](const char *name) { return bar->findChild<QQuickItem *>(QLatin1String(name)); };
    // With the model's starting values every indicator and the time are hidden.
    for (const char *name : {"errorIndicator", "loadTestIndicator", "serviceNotificationIndicator",
                             "autoFillingIndicator", "flameIndicator", "operatingModeIcon", "time"})
        QVERIFY2(item(name) && !item(name)->isVisible(), name);

    // Setting the model's properties shows the items at once: the time as hh:mm, the error in the
    // colour set, and each image loaded.
    m_model->setLocalTime(QDateTime(QDate(2026, 3, 1), QTime(7, 5)));
    m_model->setErrorActive(true);
    m_model->setErrorColor(QStringLiteral("#FF7800"));
    m_model->setLoadTestActive(true);
    m_model->setServiceNotificationActive(true);
    m_model->setFlameOn(true);
    m_model->setOperatingModeIconSource(QStringLiteral("qrc:/resources/images/unselected/Mode_Heating.png"));
    QCOMPARE(item("time")->property("text").toString(), QStringLiteral("07:05"));
    QCOMPARE(item("errorIndicator")->property("color").value<QColor>(), QColor(0xFF, 0x78, 0x00));
    QCOMPARE(item("operatingModeIcon")->property("status").toInt(), 1 /* Image.Ready */);
    for (const char *name :
         {"errorIndicator", "loadTestIndicator", "serviceNotificationIndicator", "flameIndicator", "operatingModeIcon"})
        QVERIFY2(item(name)->isVisible(), name);
    for (const char *name : {"loadTestIndicator", "serviceNotificationIndicator", "flameIndicator"})
        QCOMPARE(item(name)->property("status").toInt(), 1 /* Image.Ready */);

    // Auto filling comes from the appliance state: shown above 0, blinking
    // above 1 (the entry screen's blink timer then runs).
    QObject *blinkTimer = view.rootObject()->findChild<QObject *>(QStringLiteral("blinkTimer"));
    // The auto filling status is set on the view's context directly, not through the model.
    view.rootContext()->setContextProperty(QStringLiteral("applianceState_autoFillingStatus"), 1);
    QVERIFY(item("autoFillingIndicator")->isVisible());
    QVERIFY(!blinkTimer->property("running").toBool());
    view.rootContext()->setContextProperty(QStringLiteral("applianceState_autoFillingStatus"), 2);
    QVERIFY(blinkTimer->property("running").toBool());
    view.rootContext()->setContextProperty(QStringLiteral("applianceState_autoFillingStatus"), 0);
    QVERIFY(!item("autoFillingIndicator")->isVisible());
    QVERIFY(!blinkTimer->property("running").toBool());
}

// Runs the test class; the moc include below is needed because the Q_OBJECT class is declared in
// this .cpp file.
TAVRINO_TEST_MAIN(TestStatusBarModel)
#include "tst_statusbarmodel.moc"
