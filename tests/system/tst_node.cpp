/*
 * Checks a node built through ScriptedNode on the node tests' dictionary. The areas covered are
 * address and identity, discovery records, the bus id, display-name caching, factory reset, the
 * status-record monitor, the order in which services are made, command forwarding, behaviour while
 * inactive and domain-object casts. Each test writes hex values for index and sub-index pairs onto
 * the bench's fake bus through set. It then builds a node whose clock reads m_now, calls
 * initialize, and checks the results, the commands recorded by the fake handler and the bus read
 * counters. init resets the bench and sets the clock back to 1000, so time-based tests advance
 * m_now by hand.
 */
#include "benchaddress.h"
#include "bytevector.h"
#include "datapointbench.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/trendingstringmonitor.h"
#include "dictionary/objectdictionaryhelper.h"
#include "logcapture.h"
#include "scriptednode.h"
#include "system/functionunit.h"
#include "fakebusquery.h"
#include "testmain.h"

#include <QtTest>

// A node over a fake bus, with scripted services, on the node tests'
// dictionary: the node's own datapoints sit in a hidden group and are made
// without asking the device.
class TestNode : public QObject
{
    Q_OBJECT

    // 24 bytes, no error.
    static constexpr const char *NoError = "000000000000000000" "00" "ff" "0000000000000000000000" "ffff";

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void identity_data();
    void identity();
    void discoveryRecord();
    void systemBusId_data();
    void systemBusId();
    void displayName_data();
    void displayName();
    void displayNameIsCachedFor60Seconds();
    void displayNameWithoutAnyPartIsReadAgain();
    void inactiveNodeKeepsItsDisplayName();
    void factoryReset();
    void factoryResetWithoutConfigurationNumber();

    void statusRecordMonitor_data();
    void statusRecordMonitor();
    void servicesAreMadeInOrder();
    void withoutCommandHandlerNothingIsQueried();
    void commandsAreForwarded();

    void inactiveNodeAnswersNothing();
    void domainObjectCasts();

private:
    // Defaults to the bench's Line and NodeId, so values written through set are the ones this
    // node reads. The clock lambda captures this, so a node must not outlive the test object.
    std::unique_ptr<ScriptedNode> makeNode(uint8_t line = Line, uint8_t nodeId = NodeId, uint16_t type = 0x1A01)
    {
        auto node = std::make_unique<ScriptedNode>(&m_bench.handler, line, nodeId, type);
        node->setClock([this] { return m_now; });
        return node;
    }
    // Always writes at the bench's Line and NodeId, not at other values given to makeNode. The hex
    // text is turned into raw bytes.
    void set(uint16_t index, uint8_t subIndex, const char *hexValue)
    {
        m_bench.bus.setValue(Line, NodeId, index, subIndex, QByteArray::fromHex(hexValue));
    }

    DataPointBench m_bench{Line, NodeId};
    // In milliseconds: displayNameIsCachedFor60Seconds adds 60000 to reach the 60 s limit.
    qint64 m_now = 1000;
};

void TestNode::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
}

void TestNode::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestNode::init()
{
    m_bench.setUp();
    // Every test starts from the same clock value, whatever an earlier test advanced it to.
    m_now = 1000;
}

void TestNode::cleanup()
{
    m_bench.tearDown();
}

void TestNode::identity_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("nodeId");
    QTest::addColumn<int>("address");
    // The expected address is line × 128 plus the low 7 bits of the node id. For example, 1 × 128
    // + 3 = 131, and 0 × 128 + (0x85 & 0x7F) = 5.
    QTest::newRow("line 1, node 3") << 1 << 3 << 131;
    QTest::newRow("line 0, node 3") << 0 << 3 << 3;
    QTest::newRow("bit 7 dropped") << 0 << 0x85 << 5;
}

void TestNode::identity()
{
    QFETCH(int, line);
    QFETCH(int, nodeId);
    QFETCH(int, address);
    auto node = makeNode(uint8_t(line), uint8_t(nodeId), 0x1B05);
    QCOMPARE(node->getAddress(), address);
    QCOMPARE(int(node->getLineId()), line);
    QCOMPARE(int(node->getNodeId()), nodeId);
    // Device type 0x1B05 splits into high byte 0x1B and low byte 0x05.
    QCOMPARE(node->getDeviceTypeHigh(), uint8_t(0x1B));
    QCOMPARE(node->getDeviceTypeLow(), uint8_t(0x05));
    QVERIFY(node->isActive());
    QCOMPARE(node->parent(), nullptr);
}

void TestNode::discoveryRecord()
{
    SystemDiscoveryNode record = nodeRecord(0, 4, 0x1A05);
    record.serialNumber = "12345";
    record.configurationNumber = 7;
    Node node(&m_bench.handler, record);
    QCOMPARE(node.getDiscoveryRecord(), record);
    // A returning device brings its new record; the node takes its identity
    // from it.
    record.configurationNumber = 8;
    record.deviceType = 0x1B05;
    // Setting the new record must also change the identity taken from it: the high type byte and
    // the last hidden function group.
    node.setDiscoveryRecord(record);
    QCOMPARE(node.getDiscoveryRecord().configurationNumber, uint16_t(8));
    QCOMPARE(node.getDeviceTypeHigh(), uint8_t(0x1B));
    QCOMPARE(node.getHiddenFunctionGroups().last(), uint32_t(0x0205));
}

void TestNode::systemBusId_data()
{
    // A null QByteArray leaves the pair unset, so its read fails.
    QTest::addColumn<QByteArray>("present"); // null: unreadable
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("idRead");
    QTest::newRow("no id") << QByteArray("01") << QByteArray("0700") << -1 << false;
    QTest::newRow("zero") << QByteArray("00") << QByteArray("0700") << -1 << false;
    // The id is read only when presence reads "03". With "01", "00" or an unreadable presence,
    // 0x4008.2 is never read and the id is -1.
    QTest::newRow("id") << QByteArray("03") << QByteArray("0700") << 7 << true;
    // Bytes 2c 01 give 0x012C. Only its low 8 bits are kept: 0x2C = 44.
    QTest::newRow("low 8 bits") << QByteArray("03") << QByteArray("2c01") << 44 << true;
    QTest::newRow("presence unreadable") << QByteArray() << QByteArray("0700") << -1 << false;
    // The id read is attempted but fails, which still yields -1.
    QTest::newRow("id unreadable") << QByteArray("03") << QByteArray() << -1 << true;
}

void TestNode::systemBusId()
{
    QFETCH(QByteArray, present);
    QFETCH(QByteArray, id);
    QFETCH(int, expected);
    QFETCH(bool, idRead);
    if (!present.isNull())
        set(0x4008, 0, present.constData());
    if (!id.isNull())
        set(0x4008, 2, id.constData());
    auto node = makeNode();
    node->initialize();
    QCOMPARE(node->getXelbusNodeId(), expected);
    QCOMPARE(readsOf(m_bench.bus, 0x4008, 2) > 0, idRead);
    // Reading the bus id sends no command.
    QVERIFY(node->commandHandler->commands.isEmpty());
}

void TestNode::displayName_data()
{
    QTest::addColumn<QByteArray>("name"); // null: unreadable
    QTest::addColumn<QByteArray>("rotary");
    QTest::addColumn<QString>("expected");
    // The name is the bytes of "Boiler" followed by a terminating zero byte.
    const QByteArray boiler = QByteArray("Boiler").toHex() + "00";
    // The rotary code is shown in upper-case hex without padding, after " - ": 0x1a gives "1A",
    // 0x0a gives "A" and 0x00 gives "0". A missing name still leaves the leading " - ".
    QTest::newRow("both") << boiler << QByteArray("1a") << "Boiler - 1A";
    QTest::newRow("name only") << boiler << QByteArray() << "Boiler";
    QTest::newRow("code only") << QByteArray() << QByteArray("0a") << " - A";
    QTest::newRow("code 0") << boiler << QByteArray("00") << "Boiler - 0";
}

void TestNode::displayName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, rotary);
    QFETCH(QString, expected);
    if (!name.isNull())
        set(0x300F, 0, name.constData());
    if (!rotary.isNull())
        set(0x5097, 0, rotary.constData());
    auto node = makeNode();
    node->initialize();
    QCOMPARE(node->getDisplayName(), expected);
}

void TestNode::displayNameIsCachedFor60Seconds()
{
    set(0x300F, 0, QByteArray("Boiler").toHex().constData());
    set(0x5097, 0, "1a");
    auto node = makeNode();
    node->initialize();
    QCOMPARE(node->getDisplayName(), QStringLiteral("Boiler - 1A"));
    // The read count after the first, uncached call is the baseline for the checks below.
    const int reads = m_bench.bus.syncReadCount;
    // Exactly 60000 ms later the cached name is still used, with no new bus reads.
    m_now += 60000;
    QCOMPARE(node->getDisplayName(), QStringLiteral("Boiler - 1A"));
    QCOMPARE(m_bench.bus.syncReadCount, reads);

    // After 60 s the name is read again: the same values give the same name,
    // new ones a new name.
    m_now += 1;
    QCOMPARE(node->getDisplayName(), QStringLiteral("Boiler - 1A"));
    // One millisecond past the limit, two more synchronous reads are made.
    QCOMPARE(m_bench.bus.syncReadCount, reads + 2);
    set(0x300F, 0, QByteArray("Heater").toHex().constData());
    // After a new name is written, the next expiry picks it up while the rotary code stays "1A".
    m_now += 60001;
    QCOMPARE(node->getDisplayName(), QStringLiteral("Heater - 1A"));
}

void TestNode::displayNameWithoutAnyPartIsReadAgain()
{
    auto node = makeNode();
    node->initialize();
    // The counters are cleared after initialize, so the reads counted below come only from
    // getDisplayName.
    m_bench.bus.clearRecords();
    QCOMPARE(node->getDisplayName(), QString());
    const int reads = m_bench.bus.syncReadCount;
    QVERIFY(reads > 0);
    QCOMPARE(node->getDisplayName(), QString());
    // With neither part readable nothing is cached: the second call repeats every read and doubles
    // the count.
    QCOMPARE(m_bench.bus.syncReadCount, 2 * reads);
}

void TestNode::inactiveNodeKeepsItsDisplayName()
{
    set(0x300F, 0, QByteArray("Boiler").toHex().constData());
    auto node = makeNode();
    node->initialize();
    QCOMPARE(node->getDisplayName(), QStringLiteral("Boiler"));
    node->deactivate();
    m_now += 70000;
    m_bench.bus.clearRecords();
    QCOMPARE(node->getDisplayName(), QStringLiteral("Boiler"));
    // Even after 70 s, the inactive node returns its old name without any bus read.
    QCOMPARE(m_bench.bus.syncReadCount, 0);
}

void TestNode::factoryReset()
{
    set(0x3018, 0, "3412");
    auto node = makeNode();
    node->initialize();
    QList<int> replies;
    QVERIFY(node->factoryReset([&replies](int status) { replies.append(status); }));
    // The callback gets the handler's reply status, 6 by default, exactly once.
    QCOMPARE(replies, QList<int> {6});
    QCOMPARE(node->commandHandler->commands.size(), 1);
    const FakeServiceToolCommandHandler::Command &sent = node->commandHandler->commands.first();
    QCOMPARE(sent.command, uint8_t(0x32));
    QCOMPARE(sent.subCommand, uint8_t(0x0B));
    QCOMPARE(sent.payload, (Bytes {0x12, 0x34}));
    // The reset goes out as asynchronous command 0x32, sub-command 0x0B.
    QVERIFY(!sent.synchronous);

    // The channel's answer is the node's.
    node->commandHandler->replyStatus = 21;
    // With reply status 21 the reset returns false.
    QVERIFY(!node->factoryReset(nullptr));
}

void TestNode::factoryResetWithoutConfigurationNumber()
{
    auto node = makeNode();
    node->initialize();
    // Without 0x3018 the reset fails before anything is sent.
    QVERIFY(!node->factoryReset(nullptr));
    QVERIFY(node->commandHandler->commands.isEmpty());
}

void TestNode::statusRecordMonitor_data()
{
    // A null array leaves 0x503F unset. The "empty" row instead writes a readable value of zero
    // length.
    QTest::addColumn<QByteArray>("record"); // null: unreadable
    QTest::addColumn<bool>("monitored");
    QTest::newRow("record") << QByteArray(NoError) << true;
    // One readable byte is enough for a monitor to be made, but an empty value is not.
    QTest::newRow("one byte") << QByteArray("00") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("unreadable") << QByteArray() << false;
}

void TestNode::statusRecordMonitor()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, monitored);
    if (!record.isNull())
        set(0x503F, 0, record.constData());
    auto node = makeNode();
    node->initialize();
    QCOMPARE(node->getTrendingStringMonitor() != nullptr, monitored);
    if (monitored) {
        auto *monitor = dynamic_cast<TrendingStringMonitor *>(node->getTrendingStringMonitor());
        QVERIFY(monitor);
        // The monitor made by the node must already be polling after initialize.
        QVERIFY(monitor->pollTimer().isActive());
    }
}

void TestNode::servicesAreMadeInOrder()
{
    // The properties handler is made over the command handler made before it,
    // and the menus are loaded after both.
    auto node = makeNode();
    node->menuHandler->parameterMenus[1] = {};
    node->initialize();
    QCOMPARE(node->menuHandler->tableReads, 9);
    QVERIFY(node->getMetaDataPoint(0x3401, 0) == nullptr); // the device gave no properties
    // The one command recorded is a synchronous query: command 0x2D, sub-command 9.
    QCOMPARE(node->commandHandler->commands.size(), 1);
    const FakeServiceToolCommandHandler::Command &query = node->commandHandler->commands.first();
    QVERIFY(query.synchronous);
    QCOMPARE(query.command, uint8_t(0x2D));
    QCOMPARE(query.subCommand, uint8_t(9));
    QCOMPARE(query.payload, (Bytes {1, 2, 0x01, 0x34, 0}));
}

void TestNode::withoutCommandHandlerNothingIsQueried()
{
    auto node = makeNode();
    node->withoutCommandHandler = true;
    LogCapture capture;
    node->initialize();
    const QStringList critical = capture.linesContaining(QStringLiteral(
        "Cannot instantiate datapoint properties handler because service tool command handler has not been "
        "initialized"));
    // The critical line is logged exactly once during initialize.
    QCOMPARE(critical.size(), 1);
    QVERIFY(critical.first().contains(QStringLiteral("CRITICAL")));

    // No handler to ask: the datapoint is refused as if the device had given
    // no properties.
    capture.clear();
    QCOMPARE(node->getMetaDataPoint(0x3401, 0), nullptr);
    // Asking for 0x3401 gives null and logs the missing properties once.
    QCOMPARE(capture.count(QStringLiteral("No Datapoint Properties could be retrieved for datapoint 3401.0")), 1);
    QCOMPARE(node->getMetaDataPoint(0x3401, 0), nullptr);
    // Counting the shorter prefix after the second lookup shows the message is not logged again.
    QCOMPARE(capture.count(QStringLiteral("No Datapoint Properties")), 1);
    QVERIFY(!node->sendCommand(0x31, 1, nullptr));
    // Without a handler, the asynchronous send returns false and the synchronous one answers code
    // 0. Nothing is recorded.
    QCOMPARE(node->sendCommandSync(0x31, 1, {}).code, 0);
    QVERIFY(node->commandHandler->commands.isEmpty());
}

void TestNode::commandsAreForwarded()
{
    auto node = makeNode();
    node->initialize();
    CommandResponse reply;
    reply.code = 21;
    reply.payload = {1, 2};
    reply.errorCategory = 4;
    // The queued reply is returned by the next synchronous command, and the code, payload and
    // error category come back unchanged.
    node->commandHandler->syncReplies = {reply};
    const CommandResponse answer = node->sendCommandSync(0x30, 1, {9});
    QCOMPARE(answer.code, 21);
    QCOMPARE(answer.payload, (Bytes {1, 2}));
    QCOMPARE(answer.errorCategory, uint8_t(4));
    QVERIFY(node->sendCommand(0x31, 0x0D, nullptr));
    QVERIFY(node->setConfigurationNumbers(3, 4, nullptr));
    // Recorded in order: the synchronous command, then 0x31/0x0D with an empty payload, then the
    // configuration numbers as payload {3, 4}.
    QCOMPARE(node->commandHandler->commands.size(), 3);
    QCOMPARE(node->commandHandler->commands.at(1).payload, Bytes {});
    QCOMPARE(node->commandHandler->commands.at(2).payload, (Bytes {3, 4}));
}

void TestNode::inactiveNodeAnswersNothing()
{
    set(0x503F, 0, NoError);
    auto node = makeNode();
    DatapointProperties record;
    record.objectIndex = 0x3401;
    record.maximum = 300;
    record.writeAccessLevel = 1;
    // One parameter record in menu 1, so getParameters(1) holds one entry while the node is
    // active.
    node->menuHandler->parameterMenus[1] = {record};
    node->initialize();
    IMetaDataPoint *status = node->getMetaDataPoint(0x503F, 0);
    QVERIFY(status);
    QCOMPARE(node->getParameters(1).size(), 1);
    // Deactivation must leave the pool as it was, which the size check below compares against.
    const int poolSize = node->getDataPointPool().size();

    node->deactivate();
    QVERIFY(!node->isActive());
    QCOMPARE(node->getMetaDataPoint(0x503F, 0), nullptr);
    QCOMPARE(node->findMandatoryMetaDataPoint(0x503F, 0), nullptr);
    // 0x3402 is absent as well, so it gives null whether the node is active or not.
    QCOMPARE(node->findMandatoryMetaDataPoint(0x3402, 0), nullptr);
    QVERIFY(node->getParameters(1).isEmpty());
    QVERIFY(node->getSignals(1).isEmpty());
    QVERIFY(node->getCounters(1).isEmpty());
    QVERIFY(node->getFunctionUnits(true).isEmpty());
    QCOMPARE(node->findMetaDataPoint({status}, 0x503F, 0), nullptr);
    QCOMPARE(node->getDataPointPool().size(), poolSize);
    // Identity and commands work as before.
    QCOMPARE(node->getAddress(), 1);
    QVERIFY(node->sendCommand(0x31, 1, nullptr));
    // The status-record monitor survives deactivation.
    QVERIFY(node->getTrendingStringMonitor());

    node->activate();
    // After activate, the same pointers come back as before deactivation.
    QCOMPARE(node->findMandatoryMetaDataPoint(0x503F, 0), status);
    QCOMPARE(node->getMetaDataPoint(0x503F, 0), status);
    QCOMPARE(node->findMetaDataPoint({status}, 0x503F, 0), status);
    QCOMPARE(node->getParameters(1).size(), 1);
}

void TestNode::domainObjectCasts()
{
    set(0x503F, 0, NoError);
    auto node = makeNode();
    node->initialize();
    DomainObject *nodeObject = node.get();
    QCOMPARE(dynamic_cast<INode *>(nodeObject), static_cast<INode *>(node.get()));
    QCOMPARE(dynamic_cast<Node *>(nodeObject), static_cast<Node *>(node.get()));
    QCOMPARE(dynamic_cast<MetaDataPoint *>(nodeObject), nullptr);
    // DomainObject is in the node's Qt meta-object chain, and qt_metacast returns the object's own
    // address.
    QCOMPARE(nodeObject->qt_metacast("DomainObject"), static_cast<void *>(nodeObject));
    // The class name is expected to be Node, not that of the ScriptedNode type the test built.
    QCOMPARE(QString::fromLatin1(nodeObject->metaObject()->className()), QStringLiteral("Node"));

    IMetaDataPoint *status = node->getMetaDataPoint(0x503F, 0);
    auto *dataPointObject = dynamic_cast<DomainObject *>(status);
    QVERIFY(dataPointObject);
    QCOMPARE(dynamic_cast<IMetaDataPoint *>(dataPointObject), status);
    QCOMPARE(dynamic_cast<MetaDataPoint *>(dataPointObject), dynamic_cast<MetaDataPoint *>(status));
    // A data point casts to neither a node nor a function unit.
    QCOMPARE(dynamic_cast<INode *>(dataPointObject), nullptr);
    QCOMPARE(dynamic_cast<FunctionUnit *>(dataPointObject), nullptr);
    QCOMPARE(dataPointObject->qt_metacast("DomainObject"), static_cast<void *>(dataPointObject));
    // The status data point has no Qt parent.
    QCOMPARE(dataPointObject->parent(), nullptr);
}

// The moc output included after this line provides the meta-object code for TestNode.
TAVRINO_TEST_GUILESS_MAIN(TestNode)
#include "tst_node.moc"
