#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "fakeinstallation.h"
#include "foundation/makeunique.h"
#include "listednode.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "service/resetcandatamodel.h"
#include "service/resetcountersdatamodel.h"
#include "service/resetxelbusdatamodel.h"
#include "simplefunctionunits.h"
#include "system/functionunitmapper.h"

#include <QHash>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A unit whose datapoints a test hands it (not owned), by object index.
class CounterUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        return subIndex == -1 ? dataPoints.value(objectIndex) : nullptr;
    }
    QHash<uint16_t, IMetaDataPoint *> dataPoints;
};

// A device that notes the service-tool commands sent to it ("44/52") and
// answers them with `accepts`; it may hold one unit.
class CommandedNode : public ListedNode
{
public:
    CommandedNode(uint8_t lineId, uint8_t nodeId)
        : ListedNode(lineId, nodeId)
    {}
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback) override
    {
        sent << QStringLiteral("%1/%2").arg(command, 0, 16).arg(subCommand, 0, 16);
        return accepts;
    }
    FunctionUnit *getFunctionUnitByType(uint16_t id, int variant, int subtype) override
    {
        asked << QStringLiteral("%1 %2 %3").arg(id, 0, 16).arg(variant).arg(subtype, 0, 16);
        return unit.get();
    }

    QStringList sent;
    QStringList asked;
    bool accepts = true;
    std::unique_ptr<CounterUnit> unit;
};

} // namespace

// The installer actions that run behind a confirmation: the bus auto
// detections and the reset of a heat pump's energy counters.
class TestInstallerActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void systemBusAutoDetection_data();
    void systemBusAutoDetection();
    void localBusAutoDetection();
    void energyCounters_data();
    void energyCounters();

private:
    // Registered with the function-unit mapper until the test ends.
    CommandedNode &addNode(uint8_t lineId, uint8_t nodeId)
    {
        m_nodes.push_back(std::make_unique<CommandedNode>(lineId, nodeId));
        FunctionUnitMapper::instance()->addNode(m_nodes.back().get());
        return *m_nodes.back();
    }

    DataPointBench m_bench{0, 1};
    std::vector<std::unique_ptr<CommandedNode>> m_nodes;
    std::unique_ptr<NavigationProbe> m_probe;
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
};

void TestInstallerActions::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestInstallerActions::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestInstallerActions::init()
{
    m_bench.setUp();
    m_probe = std::make_unique<NavigationProbe>();
}

void TestInstallerActions::cleanup()
{
    m_probe.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FunctionUnitMapper::resetForTesting();
    m_nodes.clear();
    m_dataPoints.clear();
    m_bench.tearDown();
}

void TestInstallerActions::systemBusAutoDetection_data()
{
    QTest::addColumn<bool>("withNode");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QString>("notification");

    QTest::newRow("no node") << false << true << "0 AUTO_DETECT_COULD_NOT_BE_EXECUTED_NOTIFICATION 5000";
    QTest::newRow("node refuses") << true << false << "0 AUTO_DETECT_COULD_NOT_BE_EXECUTED_NOTIFICATION 5000";
    QTest::newRow("node accepts") << true << true << "0 AUTO_DETECT_PERFORMED_NOTIFICATION 5000";
}

void TestInstallerActions::systemBusAutoDetection()
{
    QFETCH(bool, withNode);
    QFETCH(bool, accepts);
    QFETCH(QString, notification);
    CommandedNode node(0, 1);
    node.accepts = accepts;
    auto model = std::make_shared<ResetXelbusDataModel>(withNode ? &node : nullptr);
    QCOMPARE(model->title(), QStringLiteral("SYSTEM_BUS_RESET_AUTODETECT_TITLE"));
    model->onConfirmed();
    QCOMPARE(node.sent, withNode ? QStringList {"44/52"} : QStringList());
    QCOMPARE(m_probe->notifications(), QStringList {notification});
}

void TestInstallerActions::localBusAutoDetection()
{
    auto model = std::make_shared<ResetCANDataModel>();
    QCOMPARE(model->title(), QStringLiteral("RESET_CAN_LOCAL_BUS_AUTODETECT_TITLE"));
    QCOMPARE(model->description(), QStringLiteral("LOCAL_BUS_AUTO_DETECT_DESCRIPTION"));
    const QString performing = QStringLiteral("1 AUTO_DETECT_PERFORMING_NOTIFICATION 5000");

    // Without the master node of line 0 only the notification shows.
    CommandedNode &other = addNode(1, 1);
    model->onConfirmed();
    QVERIFY(other.sent.isEmpty());
    QCOMPARE(m_probe->notifications(), QStringList {performing});

    CommandedNode &master = addNode(0, 1);
    model->onConfirmed();
    QCOMPARE(master.sent, QStringList {"44/52"});
    QVERIFY(other.sent.isEmpty());

    // The confirmation stays on screen after confirming.
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("ConfirmScreen")),
                                             NavigationRequest(10, nullptr));
    model->onBaseConfirmed();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_probe->topModel(), std::shared_ptr<DataModel>(model));
}

void TestInstallerActions::energyCounters_data()
{
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<bool>("written");

    const QList<int> all {0x5044, 0x5045, 0x5046};
    QTest::newRow("all three") << true << all << true;
    QTest::newRow("no heat pump unit") << false << all << false;
    QTest::newRow("0x5045 missing") << true << QList<int> {0x5044, 0x5046} << false;
    QTest::newRow("0x5046 missing") << true << QList<int> {0x5044, 0x5045} << false;
}

void TestInstallerActions::energyCounters()
{
    QFETCH(bool, withUnit);
    QFETCH(QList<int>, present);
    QFETCH(bool, written);
    CommandedNode node(0, 1);
    if (withUnit) {
        node.unit = std::make_unique<CounterUnit>(&node, 0x41011001u);
        for (int index : present) {
            const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(uint16_t(index), 0);
            QVERIFY(entry);
            m_dataPoints.emplace_back(createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, 0));
            node.unit->dataPoints.insert(uint16_t(index), m_dataPoints.back().get());
            m_bench.bus.setValue(0, 1, uint16_t(index), 0, FakeInstallation::u32(1234));
        }
    }
    auto model = std::make_shared<ResetCountersDataModel>(&node);
    QCOMPARE(model->title(), QStringLiteral("COUNTERS_RESET_TITLE"));
    LogCapture log;
    model->onConfirmed();

    QCOMPARE(node.asked, QStringList {"1001 1 41"});
    QStringList writes;
    for (const FakeBusQuery::Write &write : qAsConst(m_bench.bus.writes))
        writes << QStringLiteral("%1=%2").arg(write.address.index, 0, 16).arg(QString::fromLatin1(write.value.toHex()));
    QCOMPARE(writes, written ? (QStringList {"5044=00000000", "5045=00000000", "5046=00000000"}) : QStringList());
    QCOMPARE(log.count(QStringLiteral("Resetting of counters failed!")), written ? 0 : 1);
    QCOMPARE(m_probe->notifications(),
             QStringList {written ? QStringLiteral("0 ENERGY_COUNTERS_RESET_SUCCESFULL_NOTIFICATION 5000")
                                  : QStringLiteral("2 ENERGY_COUNTERS_RESET_FAILED_NOTIFICATION 5000")});
}

QTEST_MAIN(TestInstallerActions)
#include "tst_installeractions.moc"
