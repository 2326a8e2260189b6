/*
 * Checks the services a node builds in initialize(): the order of its factory calls, which
 * services exist with or without a readable status record, that they send through the node and die
 * with it, and how the output-test object, the progress state, the menus and the appliance event
 * listener follow what the device holds. Each case runs on a fresh DataPointBench. set() primes
 * its bus before makeNode() and initialize() run. The node dictionary is loaded once for the whole
 * class. Three small doubles help: one logs factory calls, one answers every node lookup with
 * nothing, and one lists the datapoints a service asks for.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/trendingstringmonitor.h"
#include "dictionary/objectdictionaryhelper.h"
#include "logcapture.h"
#include "scriptednode.h"
#include "system/applianceeventlistener.h"
#include "system/errorstate.h"
#include "system/gascalibrationservice.h"
#include "system/idatapointpropertieshandler.h"
#include "system/inodeprovider.h"
#include "system/outputtestobject.h"
#include "system/progressstate.h"
#include "system/waterpressureservice.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QtTest>

namespace {

// 24 bytes, no error.
const char *const NoError = "000000000000000000" "00" "ff" "0000000000000000000000" "ffff";

// Records which factory the node calls, and what the node holds by then.
class RecordingNode : public ScriptedNode
{
public:
    using ScriptedNode::ScriptedNode;

    // Each overridden factory appends its name before delegating, so the order here is the order
    // in which initialize() calls the factories.
    QStringList calls;
    // Set inside createGasCalibrationService(): whether the trending string monitor already
    // existed when the calibration service was made.
    bool monitorAtGasCalibration = false;
    // Set inside createOutputTestObject(): whether an error state already existed at that moment.
    bool errorStateAtOutputTest = false;

protected:
    // Every override records its name and then returns the base factory's result, so the node ends
    // up with the same services an unrecorded ScriptedNode would have.
    std::unique_ptr<IServiceToolCommandHandler> createServiceToolCommandHandler() override
    {
        calls << QStringLiteral("command handler");
        return ScriptedNode::createServiceToolCommandHandler();
    }
    std::unique_ptr<IDatapointPropertiesHandler> createDatapointPropertiesHandler() override
    {
        calls << QStringLiteral("properties handler");
        return ScriptedNode::createDatapointPropertiesHandler();
    }
    std::unique_ptr<IDynamicMenuHandler> createDynamicMenuHandler() override
    {
        calls << QStringLiteral("menu handler");
        return ScriptedNode::createDynamicMenuHandler();
    }
    std::unique_ptr<IOutputTestObject> createOutputTestObject() override
    {
        calls << QStringLiteral("output test");
        // Sampled before delegating, so it reflects the node's state when this factory runs, not
        // after it.
        errorStateAtOutputTest = getErrorState() != nullptr;
        return ScriptedNode::createOutputTestObject();
    }
    std::unique_ptr<IProgressState> createProgressState() override
    {
        calls << QStringLiteral("progress");
        return ScriptedNode::createProgressState();
    }
    std::unique_ptr<IWaterPressureService> createWaterPressureService() override
    {
        calls << QStringLiteral("water pressure");
        return ScriptedNode::createWaterPressureService();
    }
    std::unique_ptr<IGasCalibrationService> createGasCalibrationService() override
    {
        calls << QStringLiteral("gas calibration");
        // Sampled the same way as the error state above, but for the monitor.
        monitorAtGasCalibration = getTrendingStringMonitor() != nullptr;
        return ScriptedNode::createGasCalibrationService();
    }
};

// A registry that knows no node.
class NoNodes : public INodeProvider
{
public:
    // Every lookup yields nullptr or an empty list, addNode does nothing, and activate and
    // deactivate report success without changing anything.
    INode *getOwnNode() override { return nullptr; }
    INode *getMasterNode(uint8_t) override { return nullptr; }
    INode *getNode(uint8_t, uint8_t) override { return nullptr; }
    QList<INode *> getActiveNodes() override { return {}; }
    QList<INode *> getInactiveNodes() override { return {}; }
    void addNode(INode *) override {}
    bool deactivateNode(INode *) override { return true; }
    bool activateNode(INode *) override { return true; }
};

// A pool that lists what it is asked for.
class AskedPool : public FakeNode
{
public:
    AskedPool() : FakeNode(0, 1) {}
    // Logs each request as the index in lowercase hex, a slash and the decimal sub-index, so
    // 0x304C at sub-index 0 becomes "304c/0". It then returns nullptr, so the caller never gets a
    // datapoint.
    IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
    {
        asked << QStringLiteral("%1/%2").arg(index, 0, 16).arg(subIndex);
        return nullptr;
    }
    QStringList asked;
};

} // namespace

// The services a node makes while it initialises, on the node tests'
// dictionary: the status record, event log and progress structure are the
// node's own datapoints, made without asking the device.
class TestNodeServices : public QObject
{
    Q_OBJECT

    static constexpr uint16_t EventLog = 0x506C;
    // Object-dictionary indexes that the cases prime on the bus or look up through the node's
    // pool.
    static constexpr uint16_t StatusRecord = 0x503F;
    static constexpr uint16_t RoomSetPoint = 0x3401;
    static constexpr uint16_t PumpSpeed = 0x3402;
    // The progress structure; progressKeptOnlyWhenValid writes each row's bytes to its sub-index
    // 0.
    static constexpr uint16_t Progress = 0x507B;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void servicesAreMadeInOrder();
    void servicesWithAndWithoutMonitor_data();
    void servicesWithAndWithoutMonitor();
    void servicesSendThroughTheNode();
    void servicesLiveAsLongAsTheNode();
    void waterPressureLooksUpItsDatapoints();

    void outputTestFollowsTheDevicesRecords();
    void progressKeptOnlyWhenValid_data();
    void progressKeptOnlyWhenValid();

    void menusGiveOnlyRequestedDatapoints();
    void inactiveNodeGivesRecordsButNoDatapoints();

    void applianceEventListener_data();
    void applianceEventListener();
    void applianceEventListenerIsMadeOnce();

private:
    // Builds an uninitialised node over the bench's handler at the bench's line and node id. Cases
    // can therefore prime the bus or the node's scripted handlers before calling initialize().
    template <class NodeClass = ScriptedNode>
    std::unique_ptr<NodeClass> makeNode()
    {
        return std::make_unique<NodeClass>(&m_bench.handler, Line, NodeId);
    }
    // Stores the hex-decoded bytes as the bus value at this node's index and sub-index, where the
    // node's next read finds them. An empty string stores an empty, non-null array.
    void set(uint16_t index, uint8_t subIndex, const char *hexValue)
    {
        m_bench.bus.setValue(Line, NodeId, index, subIndex, QByteArray::fromHex(hexValue));
    }

    // Shared by all cases; init() sets it up and cleanup() tears it down around each one.
    DataPointBench m_bench{Line, NodeId};
};

void TestNodeServices::initTestCase()
{
    // The node test dictionary stays loaded for every case; cleanupTestCase() puts the default
    // back.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
}

void TestNodeServices::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestNodeServices::init()
{
    m_bench.setUp();
}

void TestNodeServices::cleanup()
{
    m_bench.tearDown();
}

void TestNodeServices::servicesAreMadeInOrder()
{
    set(StatusRecord, 0, NoError);
    // RecordingNode, so that every factory call is logged together with the state sampled at that
    // moment.
    auto node = makeNode<RecordingNode>();
    node->initialize();
    QCOMPARE(node->calls, QStringList({"command handler", "properties handler", "menu handler", "output test",
                                       "progress", "water pressure", "gas calibration"}));
    // The monitor comes before the error state, the error state before the
    // output test, so both calibration and error state get the monitor.
    QVERIFY(node->errorStateAtOutputTest);
    QVERIFY(node->monitorAtGasCalibration);
}

// Three status-record states: valid bytes, a readable but empty value, and no value at all on the
// bus.
void TestNodeServices::servicesWithAndWithoutMonitor_data()
{
    QTest::addColumn<QByteArray>("record"); // null: unreadable
    QTest::newRow("status record") << QByteArray(NoError);
    QTest::newRow("empty status record") << QByteArray("");
    QTest::newRow("no status record") << QByteArray();
}

void TestNodeServices::servicesWithAndWithoutMonitor()
{
    QFETCH(QByteArray, record);
    // A null row leaves the status record unset on the bus, so the node's read of it fails.
    if (!record.isNull())
        set(StatusRecord, 0, record.constData());
    auto node = makeNode();
    // No service exists before initialize().
    QCOMPARE(node->getErrorState(), nullptr);
    node->initialize();

    ITrendingStringMonitor *monitor = node->getTrendingStringMonitor();
    // The monitor exists only for a non-empty record. Both the empty row and the unreadable row
    // give none, while all other services are still made.
    QCOMPARE(monitor != nullptr, !record.isEmpty());
    // Every node has these, with the monitor or without one.
    auto *errorState = dynamic_cast<ErrorState *>(node->getErrorState());
    QVERIFY(errorState);
    // The error state is bound to this node and holds the same monitor pointer as the node,
    // nullptr included.
    QCOMPARE(errorState->getNode(), static_cast<INode *>(node.get()));
    QCOMPARE(errorState->getTrendingStringMonitor(), monitor);
    auto *gasCalibration = dynamic_cast<GasCalibrationService *>(node->getGasCalibrationService());
    QVERIFY(gasCalibration);
    QCOMPARE(gasCalibration->getTrendingStringMonitor(), monitor);
    QVERIFY(dynamic_cast<WaterPressureService *>(node->getWaterPressureService()));
    // The same objects at every call.
    QCOMPARE(node->getErrorState(), static_cast<IErrorState *>(errorState));
    QCOMPARE(node->getGasCalibrationService(), static_cast<IGasCalibrationService *>(gasCalibration));
}

void TestNodeServices::servicesSendThroughTheNode()
{
    // Services that send commands get the node's own forwarding, so that they
    // reach whatever handler the node has; the properties handler alone is
    // made over the handler object.
    auto node = makeNode();
    // Without an output-test record, getOutputTestObject() returns nullptr, as
    // outputTestFollowsTheDevicesRecords shows. One default descriptor is enough to get an object.
    node->menuHandler->outputTest = {OutputTestDescriptor()};
    node->initialize();
    auto *outputTest = dynamic_cast<OutputTestObject *>(node->getOutputTestObject());
    QVERIFY(outputTest);
    // The handler, pool and menu provider given to the output test are all the node itself, not
    // the scripted handler objects behind it.
    QCOMPARE(outputTest->getServiceToolCommandHandler(), static_cast<IServiceToolCommandHandler *>(node.get()));
    QCOMPARE(outputTest->getDatapointPool(), static_cast<IDatapointPool *>(node.get()));
    QCOMPARE(outputTest->getDynamicMenuProvider(), static_cast<IDynamicMenuProvider *>(node.get()));
    auto *gasCalibration = dynamic_cast<GasCalibrationService *>(node->getGasCalibrationService());
    QCOMPARE(gasCalibration->getServiceToolCommandHandler(), static_cast<IServiceToolCommandHandler *>(node.get()));
    QCOMPARE(gasCalibration->getDatapointPool(), static_cast<IDatapointPool *>(node.get()));

    // One scripted properties reply. Looking up RoomSetPoint through the pool must send exactly
    // one command, 0x2D, which reaches the scripted handler through the node.
    node->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, 300, 0x11)};
    QVERIFY(node->getMetaDataPoint(RoomSetPoint, 0));
    QCOMPARE(node->commandHandler->commands.size(), 1);
    QCOMPARE(node->commandHandler->commands.first().command, uint8_t(0x2D));
}

void TestNodeServices::servicesLiveAsLongAsTheNode()
{
    set(StatusRecord, 0, NoError);
    set(Progress, 0, "0a0300" "0100");
    auto node = makeNode();
    node->initialize();
    // Deactivated before the pointers are taken, so the first loop shows that deactivation
    // destroyed none of the services.
    node->deactivate();
    // Deactivation stops nothing.
    QPointer<QObject> errorState = dynamic_cast<QObject *>(node->getErrorState());
    QPointer<QObject> progress = dynamic_cast<QObject *>(node->getProgressState());
    QPointer<QObject> waterPressure = dynamic_cast<QObject *>(node->getWaterPressureService());
    QPointer<QObject> gasCalibration = dynamic_cast<QObject *>(node->getGasCalibrationService());
    for (const QPointer<QObject> &service : {errorState, progress, waterPressure, gasCalibration})
        QVERIFY(service);
    // Destroying the node must clear all four pointers, so the node owns every one of these
    // services.
    node.reset();
    for (const QPointer<QObject> &service : {errorState, progress, waterPressure, gasCalibration})
        QVERIFY(service.isNull());
}

void TestNodeServices::waterPressureLooksUpItsDatapoints()
{
    AskedPool pool;
    WaterPressureService service(&pool);
    // Constructing the service is enough to query the pool, in exactly this order, for three
    // datapoints.
    QCOMPARE(pool.asked, QStringList({"5016/0", "3006/0", "304c/0"}));
    // No assertion follows; the case passes if constructing with a null pool does not crash.
    WaterPressureService withoutPool(nullptr); // asks nobody
}

void TestNodeServices::outputTestFollowsTheDevicesRecords()
{
    // The node reads its output-test table (0x502B sub-index 19) itself, at
    // every call.
    auto node = makeNode();
    // Set so that the node reads the output-test table from the bus, which is still unset here.
    node->ownMenuHandler = true;
    node->initialize();
    // With nothing at the table, there are no records and so no object.
    QCOMPARE(node->getOutputTestObject(), nullptr);

    // Header, then one 8-byte record.
    set(0x502B, 19, "01000000" "0001000000000105");
    IOutputTestObject *outputTest = node->getOutputTestObject();
    QVERIFY(outputTest);
    QCOMPARE(node->getOutputTestRecords().size(), size_t(1));
    QCOMPARE(int(node->getOutputTestRecords().front().actuatorId), 5);

    set(0x502B, 19, "01000000");
    QCOMPARE(node->getOutputTestObject(), nullptr);
    set(0x502B, 19, "01000000" "0001000000000105" "0100000000000206");
    // Once records are back, the getter returns the same object as before, so the object was kept
    // rather than rebuilt.
    QCOMPARE(node->getOutputTestObject(), outputTest);
}

void TestNodeServices::progressKeptOnlyWhenValid_data()
{
    // A null row leaves the structure unset on the bus; an empty row stores a readable empty
    // value.
    QTest::addColumn<QByteArray>("structure"); // null: unreadable
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("total");
    QTest::newRow("minutes, 1 of 3 left") << QByteArray("140300" "0100") << true << 3;
    QTest::newRow("nothing to do") << QByteArray("0a0000" "0000") << true << 0;
    // The unit's value plays no part in whether the structure is valid.
    QTest::newRow("unknown unit") << QByteArray("280001" "0100") << true << 256;
    // Rows that are too short are rejected: a structure without its remaining-time part, an empty
    // value and no value at all.
    QTest::newRow("remaining time missing") << QByteArray("140300") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("unreadable") << QByteArray() << false << 0;
}

void TestNodeServices::progressKeptOnlyWhenValid()
{
    QFETCH(QByteArray, structure);
    QFETCH(bool, kept);
    QFETCH(int, total);
    if (!structure.isNull())
        set(Progress, 0, structure.constData());
    auto node = makeNode();
    node->initialize();
    // The progress state exists only for the rows marked kept.
    QCOMPARE(node->getProgressState() != nullptr, kept);
    if (kept) {
        bool ok = false;
        KVOstruct *value = node->getProgressState()->getProgressStruct(&ok);
        QVERIFY(ok);
        QVERIFY(value);
        // Field 1 gives each row's expected total. Field 3 lies past the last field, so it returns
        // -1 and clears ok.
        QCOMPARE(ProgressState::fieldValue(*value, 1, &ok), total);
        QCOMPARE(ProgressState::fieldValue(*value, 3, &ok), -1); // no such field
        QVERIFY(!ok);
    }
    // A node that lacked a valid structure never gets one later.
    set(Progress, 0, "0a0000" "0000");
    QCOMPARE(node->getProgressState() != nullptr, kept);
}

void TestNodeServices::menusGiveOnlyRequestedDatapoints()
{
    // The input test and menu 17 like menu 18: only what the pool holds, and
    // only what the dictionary knows.
    auto node = makeNode();
    // 0x7777 is an index the dictionary does not know, and it must never show up in the list.
    node->menuHandler->inputTest = {menuRecord(RoomSetPoint), menuRecord(PumpSpeed), menuRecord(0x7777)};
    node->menuHandler->menu17 = {menuRecord(PumpSpeed)};
    node->initialize();
    // Nothing has been created in the pool yet, so both lists are empty even though their menu
    // records name datapoints.
    QVERIFY(node->getInputTestDataPoints().isEmpty());
    QVERIFY(node->getDynamicMenu17().isEmpty());

    node->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, 100, 0x11)};
    // Creating PumpSpeed in the pool makes it eligible for both lists. RoomSetPoint is never
    // requested, so it stays out.
    IMetaDataPoint *pumpSpeed = node->getMetaDataPoint(PumpSpeed, 0);
    QVERIFY(pumpSpeed);
    QCOMPARE(node->getInputTestDataPoints(), QVector<IMetaDataPoint *> {pumpSpeed});
    QCOMPARE(node->getDynamicMenu17(), QVector<IMetaDataPoint *> {pumpSpeed});
    // Menu 18 has no records in this case, so it stays empty.
    QCOMPARE(node->getDynamicMenu18(), QVector<IMetaDataPoint *>());
}

void TestNodeServices::inactiveNodeGivesRecordsButNoDatapoints()
{
    auto node = makeNode();
    node->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, 100, 0x11)};
    node->menuHandler->menu18 = {menuRecord(PumpSpeed)};
    node->menuHandler->menu17 = {menuRecord(PumpSpeed)};
    node->menuHandler->inputTest = {menuRecord(PumpSpeed)};
    node->menuHandler->menu16 = {menuRecord(PumpSpeed), menuRecord(RoomSetPoint)};
    node->menuHandler->outputTest = {OutputTestDescriptor()};
    node->initialize();
    QVERIFY(node->getMetaDataPoint(PumpSpeed, 0));
    QCOMPARE(node->getDynamicMenu18().size(), 1);

    node->deactivate();
    // The menu-table read count is taken after deactivation, so the check below shows that the
    // datapoint lists skip the menu handler entirely.
    const int reads = node->menuHandler->tableReads;
    QVERIFY(node->getDynamicMenu18().isEmpty());
    QVERIFY(node->getDynamicMenu17().isEmpty());
    QVERIFY(node->getInputTestDataPoints().isEmpty());
    QCOMPARE(node->menuHandler->tableReads, reads); // not even asked
    // Menu 16 still gives both records after deactivation, RoomSetPoint included, although it
    // never entered the pool.
    QCOMPARE(node->getDynamicMenu16().size(), size_t(2));
    QCOMPARE(node->getOutputTestRecords().size(), size_t(1));
    QVERIFY(node->getOutputTestObject());
}

void TestNodeServices::applianceEventListener_data()
{
    QTest::addColumn<QByteArray>("eventLog"); // null: unreadable
    QTest::addColumn<bool>("made");
    // Only an empty or unreadable event log stops the listener; even a single byte is enough.
    QTest::newRow("one record") << QByteArray("010302040103070000") << true;
    QTest::newRow("a single byte") << QByteArray("00") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("unreadable") << QByteArray() << false;
}

void TestNodeServices::applianceEventListener()
{
    QFETCH(QByteArray, eventLog);
    QFETCH(bool, made);
    if (!eventLog.isNull())
        set(EventLog, 0, eventLog.constData());
    auto node = makeNode();
    node->initialize();
    // initialize() alone never makes the listener; only createApplianceEventListener() does.
    QCOMPARE(node->getApplianceEventListener(), nullptr); // only once registered
    NoNodes registry;
    INodeProvider *provider = &registry;
    node->createApplianceEventListener(provider);
    ApplianceEventListener *listener = node->getApplianceEventListener();
    QCOMPARE(listener != nullptr, made);
    if (made) {
        QCOMPARE(listener->getNodeProvider(), provider);
        // The listener keeps the provider it was given and watches the node's own event-log
        // datapoint.
        QCOMPARE(listener->getEventLog(), node->getMetaDataPoint(EventLog, 0));
    }
}

void TestNodeServices::applianceEventListenerIsMadeOnce()
{
    set(EventLog, 0, "00");
    auto node = makeNode();
    node->initialize();
    // A null provider is accepted, and the listener is still made.
    node->createApplianceEventListener(nullptr);
    ApplianceEventListener *listener = node->getApplianceEventListener();
    QVERIFY(listener);
    // Clears the recorded bus traffic, so any read made by the second call would show up below.
    m_bench.bus.clearRecords();
    node->createApplianceEventListener(nullptr);
    // The second call returns the same listener and does not read the event log again.
    QCOMPARE(node->getApplianceEventListener(), listener);
    QVERIFY(m_bench.bus.reads.isEmpty()); // not even read again
    QPointer<ApplianceEventListener> alive(listener);
    // Resetting the node destroys the listener too, so the node owns it.
    node.reset();
    QVERIFY(alive.isNull());
}

TAVRINO_TEST_GUILESS_MAIN(TestNodeServices)
#include "tst_nodeservices.moc"
