/*
 * Tests ActivityNameMetaDataPointAdapter against a FunctionUnitMapper registry that holds three
 * ListedNodes and a ScriptedNode carrying three zones. Each test adds name datapoints to some
 * nodes with addName, stores bytes for them on the fake bus with setName, and builds an adapter
 * for one heating or cooling activity. It then checks which node the adapter reads, which nodes it
 * writes and in what order, which zones' time programs reload, and what it forwards or returns
 * when no datapoint is found. The English translator is installed for the whole case, so default
 * names come out in English. init and cleanup rebuild the registry and nodes for every test.
 */
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/basetimeprogram.h"
#include "datapoints/metadatapointstring.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/objectdictionaryhelper.h"
#include "listednode.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "system/activitynamemetadatapointadapter.h"
#include "system/functionunitmapper.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QResource>
#include <QTranslator>
#include <QtTest>

namespace {

// Counts how often its activity names are reloaded.
class CountingTimeProgram : public BaseTimeProgram
{
public:
    // The stubs return neutral values. Only updateActivities is observed.
    uint8_t getCurrentProgram() override { return 0; }
    QString getProgramName(uint8_t) override { return QString(); }
    IWeekTimeProgram *getCurrentWeekTimeProgram() override { return nullptr; }
    uint8_t getSelectedProgram() override { return 0; }
    void setSelectedProgram(uint8_t) override {}
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t) override { return {}; }
    QStringList getActivityNames(uint8_t) override { return {}; }
    void updateActivities() override { ++refreshed; }

    int refreshed = 0;
};

// A zone with a time program of its own.
class ZoneWithProgram : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;
    // Each zone returns its own program, so a test can tell which zones were asked to reload.
    ITimeProgram *getTimeProgram() override { return &program; }
    CountingTimeProgram program;
};

} // namespace

// The activity-name adapters over nodes a test lists in the registry: the
// master node of line 0, nodes 3 and 5, and a node with zones whose time
// programs count their reloads.
class TestActivityNameMetaDataPointAdapter : public QObject
{
    Q_OBJECT

    static constexpr uint16_t HeatingNames = 0x340D;
    // Sub-index n of either index holds the name of activity n - 1, as valueOrDefault computes.
    static constexpr uint16_t CoolingNames = 0x3411;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void valueOrDefault_data();
    void valueOrDefault();
    void readsFromOneNodeWritesToAll();
    void everyNodeIsWrittenAfterAFailure();
    void asynchronousFormsReachEveryNode();
    void forwardsToTheDatapointFound();
    void withoutAnyDatapoint();
    void castsAndSignal();

private:
    // Looks up the dictionary entry for the address, keeps ownership of the datapoint in
    // m_dataPoints, and lists it in the node under index * 256 + subIndex. For example, 0x340D
    // with sub-index 3 gives the key 0x340D03, which the tests read back.
    MetaDataPointString *addName(ListedNode &node, uint16_t index, uint8_t subIndex,
                                 const DatapointProperties *properties = nullptr)
    {
        const auto *entry = dynamic_cast<const ObdMetaDataPointString *>(
            ObjectDictionaryHelper::getInstance()->getDataPoint(index, subIndex));
        m_dataPoints.push_back(
            std::make_unique<MetaDataPointString>(&node, &m_bench.handler, entry, properties, subIndex));
        node.dataPoints.insert(index * 256 + subIndex, m_dataPoints.back().get());
        return m_dataPoints.back().get();
    }
    // Only the heating names are stored this way. Cooling names are set on the bus directly.
    void setName(const ListedNode &node, uint8_t subIndex, const QByteArray &value)
    {
        m_bench.bus.setValue(node.lineId, node.nodeId, HeatingNames, subIndex, value);
    }
    // The sum over all three zones, so zero means no zone reloaded.
    int refreshes() const
    {
        return m_type1Zone->program.refreshed + m_heatingZone->program.refreshed + m_hotWaterZone->program.refreshed;
    }

    DataPointBench m_bench{0, 1};
    QTranslator m_english;
    FunctionUnitMapper *m_registry = nullptr;
    std::unique_ptr<ListedNode> m_three;
    std::unique_ptr<ListedNode> m_master;
    std::unique_ptr<ListedNode> m_five;
    std::unique_ptr<ScriptedNode> m_zones;
    ZoneWithProgram *m_type1Zone = nullptr;
    ZoneWithProgram *m_heatingZone = nullptr;
    ZoneWithProgram *m_hotWaterZone = nullptr;
    // Cleared in cleanup before the nodes are reset, because each datapoint was built with a
    // pointer to its node.
    std::vector<std::unique_ptr<MetaDataPointString>> m_dataPoints;
};

void TestActivityNameMetaDataPointAdapter::initTestCase()
{
    // addName's lookups need this dictionary loaded for the whole case.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/node.xml"));
    // The resource must be registered before the .qm file inside it can be loaded.
    QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc")));
    QVERIFY(m_english.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&m_english);
}

void TestActivityNameMetaDataPointAdapter::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
    QResource::unregisterResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc"));
    ObjectDictionaryHelper::resetForTesting();
}

void TestActivityNameMetaDataPointAdapter::init()
{
    m_bench.setUp();
    m_registry = FunctionUnitMapper::instance();
    // Registered out of node-id order.
    m_three = std::make_unique<ListedNode>(0, 3);
    m_master = std::make_unique<ListedNode>(0, 1);
    m_five = std::make_unique<ListedNode>(0, 5);
    // Node 9 holds only zones, no name datapoints.
    m_zones = std::make_unique<ScriptedNode>(&m_bench.handler, 0, 9);
    m_type1Zone = new ZoneWithProgram(m_zones.get(), 0x01000101, 1);
    m_heatingZone = new ZoneWithProgram(m_zones.get(), 0x02010101, 2);
    m_hotWaterZone = new ZoneWithProgram(m_zones.get(), 0x07010101, 3);
    for (ZoneWithProgram *zone : {m_type1Zone, m_heatingZone, m_hotWaterZone})
        m_zones->addFunctionUnit(zone);
    // The registration order 3, 1, 5, 9 is the order writes follow, as readsFromOneNodeWritesToAll
    // checks.
    for (INode *node : QList<INode *> {m_three.get(), m_master.get(), m_five.get(), m_zones.get()})
        m_registry->addNode(node);
}

void TestActivityNameMetaDataPointAdapter::cleanup()
{
    // The registry is reset first, so it holds no pointers to the nodes freed below.
    FunctionUnitMapper::resetForTesting();
    m_registry = nullptr;
    m_dataPoints.clear();
    m_zones.reset();
    m_three.reset();
    m_master.reset();
    m_five.reset();
    m_bench.tearDown();
    // Clears state the asynchronous calls of a test may have left behind.
    AsynchronousDataPointValue::resetForTesting();
}

void TestActivityNameMetaDataPointAdapter::valueOrDefault_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<QByteArray>("stored"); // null: unreadable
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("valueAsString");
    QTest::newRow("a name") << 0 << nulTerminated("Night") << "Night"
                            << "Night";
    QTest::newRow("blanks around it") << 1 << nulTerminated(" At home ") << " At home "
                                      << "At home";
    // A blank, empty or unreadable stored name gives the activity's default name. The English
    // translator makes that "Sleep" for activity 0, "Evening" for 4 and "Custom" for 5. Blanks
    // around a real name stay in getValue and are trimmed in getValueAsString.
    QTest::newRow("only blanks") << 0 << nulTerminated("   ") << "Sleep"
                                 << "Sleep";
    QTest::newRow("empty") << 4 << nulTerminated("") << "Evening"
                           << "Evening";
    QTest::newRow("unreadable") << 5 << QByteArray() << "Custom"
                                << "Custom";
}

void TestActivityNameMetaDataPointAdapter::valueOrDefault()
{
    QFETCH(int, activity);
    QFETCH(QByteArray, stored);
    QFETCH(QString, value);
    QFETCH(QString, valueAsString);
    const uint8_t subIndex = uint8_t(activity + 1);
    addName(*m_master, HeatingNames, subIndex);
    // A null row leaves nothing stored for the address, so the read fails.
    if (!stored.isNull())
        setName(*m_master, subIndex, stored);
    // Node 3 holds another name; the master's is read.
    addName(*m_three, HeatingNames, subIndex);
    setName(*m_three, subIndex, nulTerminated("Other"));

    // false selects the heating names, as true selects the cooling names in the later tests. The
    // last argument is the activity.
    ActivityNameMetaDataPointAdapter adapter(m_registry, false, activity);
    QCOMPARE(adapter.getValue(0), value);
    QCOMPARE(adapter.getValueAsString(0), valueAsString);
}

void TestActivityNameMetaDataPointAdapter::readsFromOneNodeWritesToAll()
{
    addName(*m_master, HeatingNames, 3);
    addName(*m_three, HeatingNames, 3);
    // Node 5 has no datapoint for activity 2, so it is skipped when writing, and that leaves two
    // writes.
    addName(*m_five, HeatingNames, 4); // another activity's
    setName(*m_master, 3, nulTerminated("Out"));
    ActivityNameMetaDataPointAdapter adapter(m_registry, false, 2);
    QCOMPARE(adapter.getDataPoint(), dynamic_cast<IMetaDataPointString *>(m_master->dataPoints.value(0x340D03)));
    QCOMPARE(adapter.getValue(0), QStringLiteral("Out"));

    // Clears the records left by the read above, so only the writes of setValue are counted.
    m_bench.bus.clearRecords();
    QVERIFY(adapter.setValue(QStringLiteral("Holiday")));
    // The registry's order, node 3 first.
    QCOMPARE(m_bench.bus.writes.size(), 2);
    QCOMPARE(int(m_bench.bus.writes.at(0).address.node), 3);
    QCOMPARE(int(m_bench.bus.writes.at(1).address.node), 1);
    QCOMPARE(m_bench.bus.value(0, 3, HeatingNames, 3), nulTerminated("Holiday"));
    QCOMPARE(adapter.getValue(0), QStringLiteral("Holiday"));
    // The type-1 and central-heating zones reload their names, once.
    QCOMPARE(m_type1Zone->program.refreshed, 1);
    QCOMPARE(m_heatingZone->program.refreshed, 1);
    QCOMPARE(m_hotWaterZone->program.refreshed, 0);

    // Raw bytes the same way.
    m_bench.bus.clearRecords();
    // The raw write takes the same path, including the reload, which takes the type-1 count to 2.
    QVERIFY(adapter.writeRaw(nulTerminated("Away")));
    QCOMPARE(m_bench.bus.writes.size(), 2);
    QCOMPARE(m_type1Zone->program.refreshed, 2);
    // An inactive node is neither read nor written.
    m_master->active = false;
    m_bench.bus.clearRecords();
    QVERIFY(adapter.setValue(QStringLiteral("Out")));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(adapter.getDataPoint(), dynamic_cast<IMetaDataPointString *>(m_three->dataPoints.value(0x340D03)));
}

void TestActivityNameMetaDataPointAdapter::everyNodeIsWrittenAfterAFailure()
{
    addName(*m_three, HeatingNames, 1);
    addName(*m_master, HeatingNames, 1);
    addName(*m_five, HeatingNames, 1);
    // Node 3, the first in the registry, fails. The test checks that nodes 1 and 5 are still
    // written and that both calls report false. The type-1 zone still reloads after each call.
    m_bench.bus.failWritesOf(0, 3, HeatingNames, 1);
    ActivityNameMetaDataPointAdapter adapter(m_registry, false, 0);
    QVERIFY(!adapter.setValue(QStringLiteral("Night")));
    QCOMPARE(m_bench.bus.value(0, 1, HeatingNames, 1), nulTerminated("Night"));
    QCOMPARE(m_bench.bus.value(0, 5, HeatingNames, 1), nulTerminated("Night"));
    QVERIFY(!adapter.writeRaw(nulTerminated("Rest")));
    QCOMPARE(m_bench.bus.value(0, 5, HeatingNames, 1), nulTerminated("Rest"));
    QCOMPARE(m_type1Zone->program.refreshed, 2);
}

void TestActivityNameMetaDataPointAdapter::asynchronousFormsReachEveryNode()
{
    for (ListedNode *node : {m_three.get(), m_master.get(), m_five.get()})
        addName(*node, CoolingNames, 6);
    // Cooling, activity 5, so the name is at sub-index 6.
    ActivityNameMetaDataPointAdapter adapter(m_registry, true, 5);
    adapter.setValueAsync(QStringLiteral("Late"));
    QTRY_COMPARE(m_bench.bus.asyncWriteCount, 3);
    // The asynchronous text is stored as given, without the closing NUL that setValue adds.
    QCOMPARE(m_bench.bus.value(0, 5, CoolingNames, 6), QByteArray("Late"));
    adapter.requestValueAsync();
    QTRY_COMPARE(m_bench.bus.asyncReadCount, 3);
    // Neither reloads the zones' names.
    QCOMPARE(refreshes(), 0);
    // A raw asynchronous write, unlike the typed forms above, reloads the type-1 zone.
    QVERIFY(adapter.writeAsync(QByteArray("Later")));
    QTRY_COMPARE(m_bench.bus.asyncWriteCount, 6);
    QCOMPARE(m_type1Zone->program.refreshed, 1);
}

void TestActivityNameMetaDataPointAdapter::forwardsToTheDatapointFound()
{
    DatapointProperties properties;
    properties.objectIndex = CoolingNames;
    properties.subIndex = 3;
    properties.maxLength = 12;
    MetaDataPointString *name = addName(*m_master, CoolingNames, 3, &properties);
    m_bench.bus.setValue(0, 1, CoolingNames, 3, nulTerminated("Cool"));
    ActivityNameMetaDataPointAdapter adapter(m_registry, true, 2);

    QCOMPARE(adapter.getIndex(), CoolingNames);
    QCOMPARE(adapter.getSubIndex(), 3);
    QCOMPARE(adapter.getMaxLength(), 12);
    // The adapter's name is the datapoint's name followed by a space and the sub-index.
    QCOMPARE(adapter.getName(1), name->getName(1) + QStringLiteral(" 3"));
    QVERIFY(!name->getName(1).isEmpty());
    QCOMPARE(adapter.getFriendlyName(), name->getFriendlyName());
    QCOMPARE(adapter.getObdMetaDataPoint(), name->getObdMetaDataPoint());
    QCOMPARE(adapter.getDatapointProperties(), &properties);
    QCOMPARE(adapter.getNode(), static_cast<INode *>(m_master.get()));
    QCOMPARE(adapter.getBusQuery(), &m_bench.handler);
    QCOMPARE(adapter.getOwnerName(), name->getOwnerName());
    bool ok = false;
    QCOMPARE(adapter.readRaw(&ok, 0), nulTerminated("Cool"));
    QVERIFY(ok);
    QCOMPARE(adapter.readRaw(), nulTerminated("Cool"));
    QCOMPARE(adapter.getReadAccessLevel(), -1);
    QCOMPARE(adapter.getWriteAccessLevel(), -1);

    // What would change the datapoint is ignored.
    adapter.setSupported(false);
    adapter.setDatapointProperties(nullptr);
    adapter.setSignalOrCounter(true);
    QVERIFY(name->isSupported());
    QVERIFY(adapter.isSupported());
    QCOMPARE(name->getDatapointProperties(), &properties);
    // isSignalOrCounter stays false even after setSignalOrCounter(true).
    QVERIFY(!adapter.isSignalOrCounter());
}

void TestActivityNameMetaDataPointAdapter::withoutAnyDatapoint()
{
    // The name was there when the adapter was made and has gone since.
    addName(*m_master, HeatingNames, 2);
    setName(*m_master, 2, nulTerminated("Home"));
    ActivityNameMetaDataPointAdapter adapter(m_registry, false, 1);
    QVERIFY(adapter.getDataPoint());
    // No listed node has the datapoint now. The adapter finds it per call, so every call below
    // behaves as if it had never existed.
    m_master->active = false;

    QCOMPARE(adapter.getDataPoint(), nullptr);
    QCOMPARE(adapter.getValue(0), QString());
    QCOMPARE(adapter.getValueAsString(0), QString());
    bool ok = true;
    QVERIFY(adapter.readRaw(&ok, 0).isEmpty());
    QVERIFY(!ok);
    QVERIFY(adapter.readRaw().isEmpty());
    QVERIFY(adapter.getName(1).isEmpty());
    QVERIFY(adapter.getFriendlyName().isEmpty());
    QVERIFY(adapter.getOwnerName().isEmpty());
    QCOMPARE(adapter.getMaxLength(), -1);
    QCOMPARE(adapter.getNode(), nullptr);
    QCOMPARE(adapter.getBusQuery(), nullptr);
    QCOMPARE(adapter.getDatapointProperties(), nullptr);
    QCOMPARE(adapter.getObdMetaDataPoint(), nullptr);
    QCOMPARE(adapter.getFunctionUnit(), nullptr);
    QVERIFY(!adapter.isSupported());
    // Subscriptions are refused when there is nothing to subscribe to.
    QVERIFY(!adapter.subscribePeriodic(1000));
    QVERIFY(!adapter.subscribeOnChange());
    // These make no bus traffic, as the asyncWriteCount check below shows.
    adapter.readAsync();
    adapter.requestValueAsync();
    adapter.setValueAsync(QStringLiteral("Home"));
    // Raw bytes: nothing to write, nothing failed. The text reached no node,
    // which a typed write reports. The zones reload all the same.
    QVERIFY(adapter.writeRaw(nulTerminated("Home")));
    QVERIFY(!adapter.setValue(QStringLiteral("Home")));
    QVERIFY(m_bench.bus.writes.isEmpty());
    QCOMPARE(m_bench.bus.asyncWriteCount, 0);
    // Two reloads: one for writeRaw and one for setValue.
    QCOMPARE(m_type1Zone->program.refreshed, 2);

    // No default name beyond the six activities.
    ActivityNameMetaDataPointAdapter seventh(m_registry, false, 6);
    QCOMPARE(seventh.getValue(0), QString());
}

void TestActivityNameMetaDataPointAdapter::castsAndSignal()
{
    // Checks the Qt meta-object: the class name, both interfaces reachable by qt_metacast and
    // qobject_cast, the DomainObject base, no parent, and a valid valueUpdated signal.
    ActivityNameMetaDataPointAdapter adapter(m_registry, false, 0);
    QObject *object = &adapter;
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()),
             QStringLiteral("ActivityNameMetaDataPointAdapter"));
    QVERIFY(object->qt_metacast("IMetaDataPoint"));
    QVERIFY(object->qt_metacast("IMetaDataPointString"));
    QCOMPARE(qobject_cast<IMetaDataPointString *>(object), static_cast<IMetaDataPointString *>(&adapter));
    QVERIFY(dynamic_cast<DomainObject *>(object));
    QCOMPARE(object->parent(), nullptr);
    QSignalSpy updated(object, SIGNAL(valueUpdated()));
    QVERIFY(updated.isValid());
}

TAVRINO_TEST_GUILESS_MAIN(TestActivityNameMetaDataPointAdapter)
#include "tst_activitynamemetadatapointadapter.moc"
