#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "appliance/appliancestate.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "fakeinstallation.h"
#include "foundation/installermode.h"
#include "foundation/makeunique.h"
#include "listednode.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "service/loadtestdatamodel.h"
#include "simplefunctionunits.h"
#include "system/functionunitmapper.h"
#include "system/iloadtest.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

class FakeLoadTest : public ILoadTest
{
public:
    // May hold null and repeated entries; addDevice gives both a null and the mode datapoint
    // again.
    QVector<IMetaDataPoint *> getDataPoints() override { return readings; }
    QVector<IMetaDataPoint *> getExtraDataPoints() override { return parameters; }
    QStringList availableModes() override { return modes; }
    // Records the mode name asked for and answers with `accepts`.
    bool setMode(const QString &mode) override
    {
        asked << mode;
        return accepts;
    }
    uint8_t getCurrentMode() override { return currentMode; }

    QVector<IMetaDataPoint *> readings;
    QVector<IMetaDataPoint *> parameters;
    // Index 2 is "Maximum", as modeChange relies on.
    QStringList modes {"Off", "Minimum", "Maximum"};
    QStringList asked;
    bool accepts = true;
    // Read by navigationRequests to make a load test look running or idle.
    uint8_t currentMode = 0;
};

class Producer : public SimpleFunctionUnit
{
public:
    // Type 0x62011001 is the producer that supportFollowsTheProducer treats as supported.
    Producer(INode *node, ILoadTest *loadTest)
        : SimpleFunctionUnit(node, 0x62011001)
        , loadTest(loadTest)
    {}
    // May be null, as navigationRequests and supportFollowsTheProducer set it.
    ILoadTest *getLoadTest() override { return loadTest; }
    bool isModulatingBurner() override { return modulating; }

    ILoadTest *loadTest;
    bool modulating = false;
};

// A device with the datapoints a test gives it, an optional producer, and
// the service-tool commands sent to it ("31/0"), answered with `accepts`.
class LoadTestNode : public ListedNode
{
public:
    LoadTestNode(uint8_t nodeId, const QString &name)
        : ListedNode(0, nodeId)
    {
        displayName = name;
    }
    // Empty without a producer, as for the "Thermostat" device.
    QList<FunctionUnit *> getProducerFunctionUnits() override
    {
        return producer ? QList<FunctionUnit *> {producer.get()} : QList<FunctionUnit *> {};
    }
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback) override
    {
        // Node id in decimal, command in hex, subcommand in decimal, e.g. "1 31/0"; the reply
        // callback is dropped.
        sent << QStringLiteral("%1 %2/%3").arg(nodeId).arg(command, 0, 16).arg(subCommand);
        return accepts;
    }

    std::unique_ptr<Producer> producer;
    QStringList sent;
    bool accepts = true;
};

// Renders each row as its hex index, with '*' when writable, e.g. "50ac*"; every row must be a
// MetaDataPointRepresentation.
QStringList rowsOf(const QList<QObject *> &rows)
{
    QStringList list;
    for (QObject *object : rows) {
        auto *row = qobject_cast<MetaDataPointRepresentation *>(object);
        QString text = QStringLiteral("%1").arg(row->getMetaDataPoint()->getIndex(), 0, 16);
        if (!row->readOnly())
            text += QLatin1Char('*');
        list << text;
    }
    return list;
}

} // namespace

class TestLoadTestDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void rowsOfTheChosenDevice();
    void leaving_data();
    void leaving();
    void modeChange();
    void navigationRequests_data();
    void navigationRequests();
    void supportFollowsTheProducer_data();
    void supportFollowsTheProducer();

private:
    // A device of the bench's node id 1 or 2, with 0x50AC and a producer
    // whose load test shows 0x5013, 0x50AC and 0x501B.
    LoadTestNode *addDevice(uint8_t nodeId, const QString &name);
    // Built from subindex 0 of the dictionary entry and bound to node 1's bench, or to the second
    // bench for any other id. It is owned by m_dataPoints until cleanup.
    MetaDataPoint *dataPoint(uint8_t nodeId, uint16_t index);
    // Shows the model as the top screen with request priority 10 and keeps a plain pointer to it.
    LoadTestDataModel *show(INode *preselected = nullptr);

    DataPointBench m_bench{0, 1};
    // Second bench, for node id 2, so two devices can run load tests side by side.
    DataPointBench m_second{0, 2};
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::vector<std::unique_ptr<LoadTestNode>> m_nodes;
    std::vector<std::unique_ptr<FakeLoadTest>> m_loadTests;
    std::unique_ptr<NavigationProbe> m_probe;
    // Does not own the model; it is cleared in cleanup after the probe is gone.
    LoadTestDataModel *m_model = nullptr;
};

void TestLoadTestDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestLoadTestDataModel::init()
{
    m_bench.setUp();
    m_second.setUp();
    m_probe = std::make_unique<NavigationProbe>();
}

void TestLoadTestDataModel::cleanup()
{
    // Same order as the other suite: probe, deferred deletes, mapper, then the objects the mapper
    // pointed at.
    m_probe.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_model = nullptr;
    FunctionUnitMapper::resetForTesting();
    m_nodes.clear();
    m_loadTests.clear();
    m_dataPoints.clear();
    m_bench.tearDown();
    m_second.tearDown();
    // rowsOfTheChosenDevice raises the access mode to Installer, so it is put back for the next
    // test.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    ApplianceState::instance().stop();
}

void TestLoadTestDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

MetaDataPoint *TestLoadTestDataModel::dataPoint(uint8_t nodeId, uint16_t index)
{
    DataPointBench &bench = nodeId == 1 ? m_bench : m_second;
    const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, 0);
    m_dataPoints.emplace_back(createDerivedMetaDataPoint(&bench.node, &bench.handler, entry, nullptr, 0));
    return m_dataPoints.back().get();
}

LoadTestNode *TestLoadTestDataModel::addDevice(uint8_t nodeId, const QString &name)
{
    m_nodes.push_back(std::make_unique<LoadTestNode>(nodeId, name));
    LoadTestNode *node = m_nodes.back().get();
    MetaDataPoint *mode = dataPoint(nodeId, 0x50AC);
    // Stored under the key 0x50AC * 256; supportFollowsTheProducer uses the same key to give a
    // device its mode.
    node->dataPoints.insert(0x50AC * 256, mode);
    (nodeId == 1 ? m_bench : m_second).bus.setValue(nodeId, 0x50AC, 0, FakeInstallation::u8(0));
    m_loadTests.push_back(std::make_unique<FakeLoadTest>());
    FakeLoadTest *loadTest = m_loadTests.back().get();
    // The mode datapoint is listed again and one entry is null, so the model has both to handle.
    loadTest->readings = {dataPoint(nodeId, 0x5013), mode, nullptr, dataPoint(nodeId, 0x501B)};
    node->producer = std::make_unique<Producer>(node, loadTest);
    FunctionUnitMapper::instance()->addNode(node);
    return node;
}

LoadTestDataModel *TestLoadTestDataModel::show(INode *preselected)
{
    auto model = std::make_shared<LoadTestDataModel>(preselected);
    m_model = model.get();
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("LoadTestMenuScreen")),
                                             NavigationRequest(10, nullptr));
    return m_model;
}

void TestLoadTestDataModel::rowsOfTheChosenDevice()
{
    LoadTestNode *boiler = addDevice(1, QStringLiteral("Boiler"));
    // A modulating producer makes modulatingBurnerPresent true.
    boiler->producer->modulating = true;
    // A parameter, which appears writable at the end of the rows.
    m_loadTests.front()->parameters = {dataPoint(1, 0x304D)};
    // A device without 0x50AC gets no list.
    m_nodes.push_back(std::make_unique<LoadTestNode>(2, QStringLiteral("Thermostat")));
    FunctionUnitMapper::instance()->addNode(m_nodes.back().get());
    // Installer access, under which the model shows these rows.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);

    // A model opened without a device asks for the pop-up.
    QVERIFY(LoadTestDataModel().showChangeModePopup());
    show();
    // Only "Boiler" is listed; "Thermostat" has no 0x50AC.
    QCOMPARE(m_model->modelNames(), QStringList {"Boiler"});
    // The mode comes first and writable, then the readings without the repeated mode or the null,
    // then the parameters: "50ac*", "5013", "501b", "304d*".
    QCOMPARE(rowsOf(m_model->listItems()), (QStringList {"50ac*", "5013", "501b", "304d*"}));
    QCOMPARE(m_model->loadTestModes(), (QStringList {"Off", "Minimum", "Maximum"}));
    QVERIFY(m_model->modulatingBurnerPresent());
    QVERIFY(!m_model->showChangeModePopup());
    QVERIFY(LoadTestDataModel::isLoadTestAvailable());

    // Opened for a device: the pop-up is not asked for.
    QVERIFY(!LoadTestDataModel(boiler).showChangeModePopup());
}

void TestLoadTestDataModel::leaving_data()
{
    QTest::addColumn<bool>("turnOff");
    QTest::addColumn<QList<int>>("modes"); // of nodes 1 and 2
    QTest::addColumn<bool>("secondAccepts");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("notifications");

    const QString stopped = QStringLiteral("0 LOAD_TEST_STOPPED_NOTIFICATION 5000");
    const QString failed = QStringLiteral("2 LOAD_TEST_STOP_FAILED_NOTIFICATION 5000");
    // "31/0" is sent only to devices whose mode is nonzero; one refusal turns the notification
    // into failure.
    QTest::newRow("back stops both") << true << QList<int> {1, 2} << true << QStringList {"1 31/0", "2 31/0"}
                                     << QStringList {stopped};
    QTest::newRow("one refuses") << true << QList<int> {1, 2} << false << QStringList {"1 31/0", "2 31/0"}
                                 << QStringList {failed};
    QTest::newRow("back, nothing runs") << true << QList<int> {0, 0} << true << QStringList() << QStringList();
    QTest::newRow("only the running one") << true << QList<int> {0, 3} << true << QStringList {"2 31/0"}
                                          << QStringList {stopped};
    // Leaving without turnOff sends nothing and only warns that a load test is running.
    QTest::newRow("menu warns") << false << QList<int> {1, 0} << true << QStringList()
                                << QStringList {"1 LOAD_TEST_RUNNING_NOTIFICATION 5000"};
}

void TestLoadTestDataModel::leaving()
{
    QFETCH(bool, turnOff);
    QFETCH(QList<int>, modes);
    QFETCH(bool, secondAccepts);
    LoadTestNode *first = addDevice(1, QStringLiteral("Boiler 1"));
    LoadTestNode *second = addDevice(2, QStringLiteral("Boiler 2"));
    second->accepts = secondAccepts;
    // Each device's current mode is read from its own bench's bus.
    m_bench.bus.setValue(1, 0x50AC, 0, FakeInstallation::u8(uint8_t(modes.at(0))));
    m_second.bus.setValue(2, 0x50AC, 0, FakeInstallation::u8(uint8_t(modes.at(1))));
    show();

    LogCapture log;
    m_model->leaveChimneyScreen(turnOff);
    QTEST(first->sent + second->sent, "sent");
    QTEST(m_probe->notifications(), "notifications");
    // One log line when the second device refuses, none otherwise.
    QCOMPARE(log.count(QStringLiteral("Load test could not be stopped")), secondAccepts ? 0 : 1);
}

void TestLoadTestDataModel::modeChange()
{
    addDevice(1, QStringLiteral("Boiler"));
    FakeLoadTest *loadTest = m_loadTests.front().get();
    show();

    // Index 2 of the modes sets "Maximum".
    QVERIFY(m_model->setSelectedLoadTestMode(2));
    QCOMPARE(loadTest->asked, QStringList {"Maximum"});
    QVERIFY(m_probe->notifications().isEmpty());
    // The rows are read again half a second later.
    const QList<QTimer *> timers = m_model->findChildren<QTimer *>();
    QVERIFY(std::any_of(timers.cbegin(), timers.cend(), [](QTimer *timer) {
        return timer->isActive() && timer->interval() == 500 && timer->objectName() != QLatin1String("loadTimer");
    }));

    LogCapture log;
    // 3 and -1 are outside the three modes, so the load test is not asked; only the refused "Off"
    // adds to `asked`.
    QVERIFY(!m_model->setSelectedLoadTestMode(3));
    QVERIFY(!m_model->setSelectedLoadTestMode(-1));
    loadTest->accepts = false;
    QVERIFY(!m_model->setSelectedLoadTestMode(0));
    QCOMPARE(loadTest->asked, (QStringList {"Maximum", "Off"}));
    // All three failures, out of range or refused, log and notify the same way.
    QCOMPARE(log.count(QStringLiteral("Load test mode not accepted by device")), 3);
    const QString declined = QStringLiteral("2 LOAD_TEST_DECLINED_NOTIFICATION 5000");
    QCOMPARE(m_probe->notifications(), (QStringList {declined, declined, declined}));
}

void TestLoadTestDataModel::navigationRequests_data()
{
    QTest::addColumn<int>("currentMode"); // -1: no load test
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("accepted");

    // Mode -1 means no load test at all. Priority 3 passes only when none is running (mode 0 or
    // none); 6, 7 and 9 never pass; 1, 5 and 10 always do.
    for (int mode : {-1, 0, 2}) {
        QTest::addRow("mode %d, warning", mode) << mode << 3 << (mode <= 0);
        for (int priority : {6, 7, 9})
            QTest::addRow("mode %d, priority %d", mode, priority) << mode << priority << false;
        for (int priority : {1, 5, 10})
            QTest::addRow("mode %d, priority %d", mode, priority) << mode << priority << true;
    }
}

void TestLoadTestDataModel::navigationRequests()
{
    QFETCH(int, currentMode);
    LoadTestNode *node = addDevice(1, QStringLiteral("Boiler"));
    // A null load test makes currentLoadTest null.
    if (currentMode < 0)
        node->producer->loadTest = nullptr;
    else
        m_loadTests.front()->currentMode = uint8_t(currentMode);
    show();
    QCOMPARE(m_model->currentLoadTest() != nullptr, currentMode >= 0);
    QFETCH(int, priority);
    QTEST(m_model->confirmNavigationRequest(NavigationRequest(priority, nullptr)), "accepted");
}

void TestLoadTestDataModel::supportFollowsTheProducer_data()
{
    QTest::addColumn<uint32_t>("producerType");
    QTest::addColumn<bool>("withMode");
    QTest::addColumn<bool>("supported");

    QTest::newRow("boiler") << uint32_t(0x62011001) << true << true;
    QTest::newRow("no 0x50AC") << uint32_t(0x62011001) << false << false;
    QTest::newRow("heat pump 0x21") << uint32_t(0x21011001) << true << false;
    QTest::newRow("heat pump 0x41") << uint32_t(0x41011001) << true << false;
    QTest::newRow("variant 2") << uint32_t(0x62021001) << true << false;
}

void TestLoadTestDataModel::supportFollowsTheProducer()
{
    QFETCH(uint32_t, producerType);
    QFETCH(bool, withMode);

    // The node answers the unit query as the registry does.
    class Device : public LoadTestNode
    {
    public:
        using LoadTestNode::LoadTestNode;
        FunctionUnit *getFunctionUnitByType(uint16_t id, int variant, int) override
        {
            // The low 16 bits are the id and bits 16 to 23 the variant, e.g. 0x62021001 gives id
            // 0x1001 and variant 2. The top byte is not checked here, so the heat-pump types
            // answer this query like the boiler.
            if (!producer || id != (producer->type & 0xFFFF) || variant != int((producer->type >> 16) & 0xFF))
                return nullptr;
            return producer.get();
        }
    };
    Device device(1, QStringLiteral("Boiler"));
    // No load test is needed to be judged supported.
    device.producer = std::make_unique<Producer>(&device, nullptr);
    device.producer->type = producerType;
    if (withMode)
        device.dataPoints.insert(0x50AC * 256, dataPoint(1, 0x50AC));
    QTEST(LoadTestDataModel::isNodeLoadTestSupported(&device), "supported");
    // A null node is never supported.
    QVERIFY(!LoadTestDataModel::isNodeLoadTestSupported(nullptr));
}

TAVRINO_TEST_MAIN(TestLoadTestDataModel)
#include "tst_loadtestdatamodel.moc"
