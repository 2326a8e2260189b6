/*
 * Checks a producer's load-test classes and its ServiceObject against a bench node that runs on
 * the producers dictionary. Each test builds a SimpleFunctionUnit over the bench node and sets
 * dictionary bytes, or the reply status of the fake command handler. It then compares mode lists,
 * data-point lists, the commands sent and the HMI events recorded. HandMonitor stands in for the
 * status-record monitor: each report emits a record that carries a load-test mode and a service
 * flag. Events reach the EventRecorder only after processEvents. init and cleanup reset the bench,
 * the event aggregator and the function-unit mapper around each test function, so no state carries
 * from one test to the next.
 */
#include "datapoints/idynamicmenuprovider.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/itrendingstringmonitor.h"
#include "dictionary/objectdictionaryhelper.h"
#include "eventrecorder.h"
#include "foundation/hmieventaggregator.h"
#include "simplefunctionunits.h"
#include "system/coolingloadtest.h"
#include "system/functionunitmapper.h"
#include "system/loadtestmodechangeevent.h"
#include "system/modulatingburnerloadtest.h"
#include "system/servicenotificationchangeevent.h"
#include "system/serviceobject.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

namespace {

constexpr uint32_t Boiler = 0x01011001;     // offered modes A, B, C; the load-test texts
constexpr uint32_t TextsOnly = 0x02011001;  // the load-test texts only
constexpr uint32_t HeatPump = 0x21011001;   // neither
constexpr uint32_t Burner = 0x62011001;     // 0x501B, no 0x5013

// Compared as is in fallbackModes, where CoolingLoadTest is expected to return these four followed
// by one further entry.
const QStringList TranslatedModes {"MODE_OFF", "MODE_MINIMUM_POWER", "MODE_MAXIMUM_POWER_CH",
                                   "MODE_MAXIMUM_POWER_DHW"};

// A status-record monitor the test drives by hand.
class HandMonitor : public QObject, public ITrendingStringMonitor
{
    Q_OBJECT
    Q_INTERFACES(ITrendingStringMonitor)
public:
    // Every query answers empty or false, so the only input the objects under test get from this
    // monitor is the record that report sends.
    HmiTrendingString getTrendingString() override { return {}; }
    bool isServiceNotificationFlagSet() override { return false; }
    bool isWaterPressureAvailable() override { return false; }
    bool isStatusByte3Bit1Set() override { return false; }
    bool isDHWOpenThermPresent() override { return false; }
    bool isPowerDownResetRequired() override { return false; }

    // Builds a fresh default record on each call, so every field other than the mode and the
    // service bit keeps its default. modeFollowsTheStatusRecord reads the mode straight after
    // report, before processEvents.
    void report(uint8_t loadTestMode, bool serviceFlag = false)
    {
        HmiTrendingString record;
        record.loadTestMode = loadTestMode;
        // The service flag travels in bit 5 of the first byte. serviceStatus expects it to
        // override whatever 0x5048 holds.
        record.byte1Bits[5] = serviceFlag;
        emit trendingStringChanged(record);
    }

signals:
    // Declared as a signal, so moc generates its body. Emitting it is the only way the test
    // changes what the load test and the service object see.
    void trendingStringChanged(HmiTrendingString trendingString) override;
};

// Menus 18 and 17 as a test sets them.
class FixedMenus : public IDynamicMenuProvider
{
public:
    // Returns the vectors exactly as the test last assigned them. Only dataPoints fills them;
    // every other list this provider returns is empty.
    QVector<IMetaDataPoint *> getDynamicMenu18() override { return menu18; }
    QVector<IMetaDataPoint *> getDynamicMenu17() override { return menu17; }
    QVector<IMetaDataPoint *> getInputTestDataPoints() override { return {}; }
    std::vector<DatapointProperties> getDynamicMenu16() override { return {}; }
    std::vector<OutputTestDescriptor> getOutputTestRecords() override { return {}; }
    QVector<IMetaDataPoint *> menu18;
    QVector<IMetaDataPoint *> menu17;
};

} // namespace

// The load tests and the service-notification object of a producer, over a
// node of the producers dictionary and a status-record monitor driven by
// hand.
class TestLoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void offeredModes_data();
    void offeredModes();
    void fallbackModes_data();
    void fallbackModes();
    void setMode_data();
    void setMode();
    void modeFollowsTheStatusRecord();
    void dataPoints();
    void serviceStatus();
    void resetServiceNotification_data();
    void resetServiceNotification();
    void withoutMonitor();

private:
    // The node's load-test and service commands (not its properties queries).
    QList<FakeServiceToolCommandHandler::Command> commands() const;
    // Every kind gets the same constructor arguments: the bench node in both node positions, the
    // unit, the shared FixedMenus and the given monitor. Tests pass null as the monitor when no
    // status record should reach the object.
    template <class Kind> std::unique_ptr<Kind> loadTest(SimpleFunctionUnit &unit, ITrendingStringMonitor *monitor)
    {
        return std::make_unique<Kind>(m_units.node.get(), &unit, m_units.node.get(), &m_menus, monitor);
    }

    // Set up afresh in init and torn down in cleanup, so each test function starts on a new bench
    // node.
    UnitBench m_units;
    FixedMenus m_menus;
    // Lives as long as the test object. withoutMonitor reports on it while the objects under test
    // hold no pointer to it.
    HandMonitor m_monitor;
    // Registered with the aggregator in init and removed in cleanup. It is cleared at the start of
    // each test, so event counts are per test.
    EventRecorder m_events;
};

void TestLoadTest::initTestCase()
{
    // Loaded once for the whole class. cleanupTestCase resets the helper with no dictionary.
    ObjectDictionaryHelper::resetForTesting(UnitBench::dictionary("producers.xml"));
}

void TestLoadTest::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestLoadTest::init()
{
    m_units.setUp();
    // The aggregator is reset before the recorder is added, so no listener left from an earlier
    // test stays registered.
    HMIEventAggregator::resetForTesting();
    HMIEventAggregator::addListener(&m_events);
    m_events.clear();
}

void TestLoadTest::cleanup()
{
    // Undoes init in reverse order: the listener goes first, then the aggregator state, then the
    // bench.
    HMIEventAggregator::removeListener(&m_events);
    HMIEventAggregator::resetForTesting();
    m_units.tearDown();
    FunctionUnitMapper::resetForTesting();
}

// Synchronous commands, such as properties queries, are dropped. The tests therefore count only
// the asynchronous load-test and service commands.
QList<FakeServiceToolCommandHandler::Command> TestLoadTest::commands() const
{
    QList<FakeServiceToolCommandHandler::Command> sent;
    for (const auto &command : m_units.node->commandHandler->commands) {
        if (!command.synchronous)
            sent.append(command);
    }
    return sent;
}

void TestLoadTest::offeredModes_data()
{
    QTest::addColumn<QByteArray>("offered"); // sub-index 0, then 1, 2, ...
    QTest::addColumn<QStringList>("modes");

    // Each byte of the hex string goes to the next sub-index of 0x504D, starting at 0.
    QTest::newRow("0, 1 and 3: 3 has no text") << QByteArray::fromHex("03000103") << QStringList {"A", "B"};
    QTest::newRow("in the producer's order") << QByteArray::fromHex("03020001") << QStringList {"C", "A", "B"};
    // A single byte is written, to sub-index 0 only. The expected list is then the same load-test
    // texts that TextsOnly gives in fallbackModes.
    QTest::newRow("none offered: the load-test texts")
        << QByteArray::fromHex("00") << QStringList {"Sweep off", "Sweep low", "Sweep heating", "Sweep hot water"};
}

void TestLoadTest::offeredModes()
{
    QFETCH(QByteArray, offered);
    // Byte i goes to sub-index i of 0x504D. All bytes are written before the unit and the load
    // tests are made.
    for (int i = 0; i < offered.size(); ++i)
        m_units.setByte(0x504D, uint8_t(i), uint8_t(offered[i]));
    SimpleFunctionUnit boiler(m_units.node.get(), Boiler);
    // The generic and the cooling kind must both return the same list for the Boiler type.
    QTEST(loadTest<LoadTest>(boiler, nullptr)->availableModes(), "modes");
    // The heat pump's list is the producer's own whenever it has 0x504D.
    QTEST(loadTest<CoolingLoadTest>(boiler, nullptr)->availableModes(), "modes");
}

void TestLoadTest::fallbackModes_data()
{
    // The types are carried as uint, since the table column needs a metatype the constants do not
    // have.
    QTest::addColumn<uint>("type");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QString>("cooling");

    QTest::newRow("the load-test texts") << uint(TextsOnly)
                                         << QStringList {"Sweep off", "Sweep low", "Sweep heating", "Sweep hot water"}
                                         << "Sweep cooling";
    // Without translations loaded the translated texts are the ids.
    QTest::newRow("the translated names") << uint(HeatPump) << TranslatedModes << "COOLING";
}

void TestLoadTest::fallbackModes()
{
    QFETCH(uint, type);
    QFETCH(QStringList, modes);
    QFETCH(QString, cooling);
    SimpleFunctionUnit producer(m_units.node.get(), type);
    QCOMPARE(loadTest<LoadTest>(producer, nullptr)->availableModes(), modes);
    QCOMPARE(loadTest<ModulatingBurnerLoadTest>(producer, nullptr)->availableModes(), modes);
    // The cooling kind appends its own entry after whichever fallback list the producer gets,
    // while the burner kind matches the generic one.
    QCOMPARE(loadTest<CoolingLoadTest>(producer, nullptr)->availableModes(), modes + QStringList {cooling});
}

void TestLoadTest::setMode_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("mode");
    // Installed on the fake handler as the answer to the command. In these rows, 6 goes with a
    // true result and 3 with false.
    QTest::addColumn<int>("replyStatus");
    QTest::addColumn<int>("code"); // -1: nothing sent
    QTest::addColumn<bool>("result");

    QTest::newRow("first text") << uint(Boiler) << "A" << 6 << 0 << true;
    QTest::newRow("second text: code 4") << uint(Boiler) << "B" << 6 << 4 << true;
    QTest::newRow("third text: code 2") << uint(Boiler) << "C" << 6 << 2 << true;
    QTest::newRow("padding: code 5") << uint(Boiler) << "Unmapped" << 6 << 5 << true;
    // The command with sub-command 4 is still sent and counted, but a reply status of 3 makes
    // setMode return false.
    QTest::newRow("refused by the producer") << uint(Boiler) << "B" << 3 << 4 << false;
    // A text outside the producer's list sends nothing at all, whatever the reply status.
    QTest::newRow("not in the map") << uint(Boiler) << "Sweep low" << 6 << -1 << false;
    // HeatPump has no 0x504D, so even a fallback name such as MODE_OFF sends nothing.
    QTest::newRow("no 0x504D: no map") << uint(HeatPump) << "MODE_OFF" << 6 << -1 << false;
}

void TestLoadTest::setMode()
{
    QFETCH(uint, type);
    QFETCH(QString, mode);
    QFETCH(int, replyStatus);
    QFETCH(int, code);

    SimpleFunctionUnit producer(m_units.node.get(), type);
    // Set before setMode, so the fake handler answers the single command with this status.
    m_units.node->commandHandler->replyStatus = replyStatus;
    QTEST(loadTest<LoadTest>(producer, nullptr)->setMode(mode), "result");

    const auto sent = commands();
    // A code of -1 means no command at all. Otherwise exactly one command is expected: 0x31, with
    // the row's code as sub-command and an empty payload.
    QCOMPARE(sent.size(), code < 0 ? 0 : 1);
    if (code >= 0) {
        QCOMPARE(sent.first().command, uint8_t(0x31));
        QCOMPARE(sent.first().subCommand, uint8_t(code));
        QVERIFY(sent.first().payload.empty());
    }
}

void TestLoadTest::modeFollowsTheStatusRecord()
{
    SimpleFunctionUnit boiler(m_units.node.get(), Boiler);
    auto test = loadTest<LoadTest>(boiler, &m_monitor);
    const int type = LoadTestModeChangeEvent::eventType();

    // 0xFF is read as mode 0 and posts no event, so the starting mode seen here is already 0.
    m_monitor.report(0xFF); // no load test: as 0
    QCoreApplication::processEvents();
    QCOMPARE(m_events.count(type), 0);

    // The same mode is reported twice. The mode updates at once, but only one event is expected,
    // so a repeated value posts nothing further.
    m_monitor.report(2);
    m_monitor.report(2);
    QCOMPARE(test->getCurrentMode(), uint8_t(2));
    QCoreApplication::processEvents();
    QCOMPARE(m_events.count(type), 1);
    // The last recorded event must carry this bench node and mode 2, and print in the fixed
    // toString form below.
    const auto *event = m_events.last<LoadTestModeChangeEvent>(type);
    QCOMPARE(event->getNode(), static_cast<INode *>(m_units.node.get()));
    QCOMPARE(event->getLoadTestMode(), uint8_t(2));
    QCOMPARE(event->toString(), QStringLiteral("HMIEvent, type=LoadTestModeChangeEvent, load_test_mode=2"));

    // Going back to 0xFF makes the mode read 0 again and adds a second event.
    m_monitor.report(0xFF);
    QCOMPARE(test->getCurrentMode(), uint8_t(0));
    QCoreApplication::processEvents();
    QCOMPARE(m_events.count(type), 2);
}

void TestLoadTest::dataPoints()
{
    SimpleFunctionUnit boiler(m_units.node.get(), Boiler);
    SimpleFunctionUnit burner(m_units.node.get(), Burner);
    IMetaDataPoint *flow = boiler.getMetaDataPoint(0x5013, 0);
    IMetaDataPoint *modulation = boiler.getMetaDataPoint(0x501B, 0);
    // Both data points come from the Boiler unit, and the checks below compare pointers against
    // them.
    QVERIFY(flow && modulation);
    m_menus.menu18 = {flow};
    m_menus.menu17 = {modulation, flow};

    auto generic = loadTest<LoadTest>(boiler, nullptr);
    // The generic kind returns menu 18 and menu 17 unchanged, including their order.
    QCOMPARE(generic->getDataPoints(), m_menus.menu18);
    QCOMPARE(generic->getExtraDataPoints(), m_menus.menu17);

    // The burner's own two, those its group has, and nothing besides.
    auto modulating = loadTest<ModulatingBurnerLoadTest>(burner, nullptr);
    // Burner has 0x501B but not 0x5013, so only the modulation point remains. Over Boiler, the
    // same class returns both points, in the order flow, modulation.
    QCOMPARE(modulating->getDataPoints(), QVector<IMetaDataPoint *> {modulation});
    QVERIFY(modulating->getExtraDataPoints().isEmpty());
    QCOMPARE(loadTest<ModulatingBurnerLoadTest>(boiler, nullptr)->getDataPoints(),
             (QVector<IMetaDataPoint *> {flow, modulation}));
}

void TestLoadTest::serviceStatus()
{
    SimpleFunctionUnit boiler(m_units.node.get(), Boiler);
    ServiceObject service(m_units.node.get(), &boiler, m_units.node.get(), &m_monitor);
    const int type = ServiceNotificationChangeEvent::eventType();
    m_units.setByte(0x5048, 0, 0);
    // With state 0 the status is 0. With state 2 the state reads back as 2 while the status
    // becomes 1.
    QCOMPARE(service.getServiceStatus(), 0);
    m_units.setByte(0x5048, 0, 2);
    QCOMPARE(service.getServiceNotificationState(), 2);
    QCOMPARE(service.getServiceStatus(), 1);

    // The flag wins whatever 0x5048 says.
    m_monitor.report(0, true);
    // While the flag is set, both states 0 and 2 give status 2.
    for (uint8_t state : {0, 2}) {
        m_units.setByte(0x5048, 0, state);
        QCOMPARE(service.getServiceStatus(), 2);
    }
    // The flag is set again, then cleared with 0x5048 at 0. Three reports give only two events:
    // the first set and the clear. The repeated set therefore posts nothing.
    m_monitor.report(0, true);
    m_units.setByte(0x5048, 0, 0);
    m_monitor.report(0, false);
    QCOMPARE(service.getServiceStatus(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(m_events.count(type), 2);
    const auto *cleared = m_events.last<ServiceNotificationChangeEvent>(type);
    QCOMPARE(cleared->getCurrentState(), uint8_t(0));
    QCOMPARE(cleared->toString(), QStringLiteral("HMIEvent, type=ServiceNotificationChangeEvent, current_state=0"));
    QCOMPARE(cleared->getNode(), static_cast<INode *>(m_units.node.get()));

    // A state that does not read counts as none.
    m_units.failReads(0x5048, 0);
    QCOMPARE(service.getServiceNotificationState(), 0);
}

void TestLoadTest::resetServiceNotification_data()
{
    // A value of -1 makes 0x5048 fail to read instead of holding a value.
    QTest::addColumn<int>("state"); // -1: does not read
    QTest::addColumn<int>("replyStatus");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("result");

    // Pending state 3 with reply 6 sends 0x31, sub-command 9, with payload {1, 3}, and returns
    // true.
    QTest::newRow("pending") << 3 << 6 << true << true;
    // The command is still sent, but reply status 2 makes the reset return false.
    QTest::newRow("refused") << 3 << 2 << true << false;
    // With no notification pending, or the state unreadable, nothing is sent and the result is
    // false.
    QTest::newRow("none pending") << 0 << 6 << false << false;
    QTest::newRow("state does not read") << -1 << 6 << false << false;
}

void TestLoadTest::resetServiceNotification()
{
    QFETCH(int, state);
    QFETCH(int, replyStatus);
    QFETCH(bool, sent);
    SimpleFunctionUnit boiler(m_units.node.get(), Boiler);
    // Built without a monitor, since these rows depend only on 0x5048 and the reply status.
    ServiceObject service(m_units.node.get(), &boiler, m_units.node.get(), nullptr);
    if (state < 0)
        m_units.failReads(0x5048, 0);
    else
        m_units.setByte(0x5048, 0, uint8_t(state));
    m_units.node->commandHandler->replyStatus = replyStatus;

    QTEST(service.resetServiceNotification(), "result");
    const auto commands = this->commands();
    QCOMPARE(commands.size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(commands.first().command, uint8_t(0x31));
        QCOMPARE(commands.first().subCommand, uint8_t(9));
        // The payload is 1 followed by the state that was read from 0x5048.
        QCOMPARE(commands.first().payload, (std::vector<uint8_t> {1, uint8_t(state)}));
    }
}

void TestLoadTest::withoutMonitor()
{
    SimpleFunctionUnit boiler(m_units.node.get(), Boiler);
    auto test = loadTest<LoadTest>(boiler, nullptr);
    ServiceObject service(m_units.node.get(), &boiler, m_units.node.get(), nullptr);
    m_units.setByte(0x5048, 0, 0);
    // Both objects were built with a null monitor, so this report reaches neither of them. The
    // mode and status stay 0, and no event of any type is recorded.
    m_monitor.report(2, true);
    QCoreApplication::processEvents();
    QCOMPARE(test->getCurrentMode(), uint8_t(0));
    QCOMPARE(service.getServiceStatus(), 0);
    QVERIFY(m_events.types().isEmpty());
}

// The moc output included after this line provides the meta-object code for the Q_OBJECT classes
// defined in this .cpp.
TAVRINO_TEST_GUILESS_MAIN(TestLoadTest)
#include "tst_loadtest.moc"
