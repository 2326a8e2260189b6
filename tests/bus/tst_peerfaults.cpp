#include "bus/busquerycaniprouter.h"
#include "bus/busquerychplugin.h"
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "exceptiontext.h"
#include "faketimers.h"
#include "foundation/hmieventaggregator.h"
#include "frameworkstandinpeer.h"
#include "logcapture.h"
#include "simulationfiles.h"
#include "system/functionunitmapper.h"
#include "system/integratedsystemdiscovery.h"
#include "system/systemconfigurationchangehandler.h"
#include "system/systemdiscovery.h"
#include "testmain.h"

#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

const QString kCanHandler = QStringLiteral("nl.kvo.qx.plugins.CanHandler");

// The sample installation's devices by serial number.
const QStringList kSerials {QStringLiteral("12345"), QStringLiteral("30003"), QStringLiteral("31281"),
                            QStringLiteral("35650"), QStringLiteral("40004"), QStringLiteral("40027"),
                            QStringLiteral("50081")};

// An asynchronous read and what it delivered, once it has.
struct PendingRead
{
    int calls = 0;
    QString error = QStringLiteral("not called");
    QByteArray value;
};

void readHighestNodeId(IBusQuery &busQuery, PendingRead *read)
{
    // The boiler's highest node id, 07.
    busQuery.getCanData(0, 1, 0x1F85, 0, [read](const std::exception_ptr &error, const QByteArray &value) {
        ++read->calls;
        read->error = exceptionText(error);
        read->value = value;
    });
}

// The installation model as the application builds it: discovery on the
// registry's bus handler, the change handler keeping the registry in step.
class Model
{
public:
    explicit Model(IBusQuery *busQuery)
    {
        FunctionUnitMapper *registry = FunctionUnitMapper::instance();
        registry->getBusQueryHandler()->setBusQuery(busQuery);
        registry->updateOwnNodeId();
        discovery = std::make_unique<SystemDiscovery>(registry->getBusQueryHandler(), integratedDiscovery, nullptr,
                                                      timers.factory());
        changes = std::make_unique<SystemConfigurationChangeHandler>(registry);
        QObject::connect(discovery.get(), &AbstractSystemDiscovery::systemConfigurationUpdated, changes.get(),
                         &SystemConfigurationChangeHandler::onSystemConfigurationChanged);
        changes->onSystemConfigurationChanged(discovery->getSystemDiscoveryStructure());
    }

    // One poll of the discovery's monitor, and the announcements it queued.
    void poll()
    {
        timers.advance(IntegratedSystemDiscovery::MonitorIntervalMs);
        QCoreApplication::sendPostedEvents();
    }

    // The serials of the model's devices, when every one has an active node.
    QStringList activeSerials() const
    {
        QStringList serials;
        for (const SystemDiscoveryNode &node : changes->getSystemConfiguration().nodes)
            serials.append(QString::fromStdString(node.serialNumber));
        serials.sort();
        const int active = FunctionUnitMapper::instance()->getActiveNodes().size();
        return active == serials.size() ? serials : QStringList {QStringLiteral("%1 active").arg(active)};
    }

    FakeTimers timers;
    std::unique_ptr<SystemDiscovery> discovery;
    std::unique_ptr<SystemConfigurationChangeHandler> changes;
};

} // namespace

// The installation model on the bus accesses through the platform peers'
// stand-ins, each run as a process of its own on the test session bus, while
// a peer fails and comes back: the nodes leave the model and return, every
// request made meanwhile is answered, and the log says what went wrong.
class TestPeerFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void canHandlerKilledAndStartedAgain();
    void routerAnsweringGarbageThenHealing_data();
    void routerAnsweringGarbageThenHealing();

private:
    bool startCanHandler();

    std::unique_ptr<SimulationFiles> m_files;
    QProcess m_canHandler;
};

void TestPeerFaults::initTestCase()
{
    QVERIFY(openSampleDictionary());
    QVERIFY2(!FrameworkStandInPeer::isRegistered(kCanHandler), "another CAN handler is on the test bus");
    // The sample installation the build places beside the program.
    m_files = std::make_unique<SimulationFiles>(SimulationFiles::sample());
    m_canHandler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

void TestPeerFaults::cleanupTestCase()
{
    if (m_canHandler.state() != QProcess::NotRunning) {
        m_canHandler.terminate();
        m_canHandler.waitForFinished();
    }
    m_files.reset();
    closeSampleDictionary();
}

void TestPeerFaults::init()
{
    AsynchronousDataPointValue::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    FunctionUnitMapper::instance()->setOwnNodeIdPause([](int) {});
    HMIEventAggregator::resetForTesting();
}

void TestPeerFaults::cleanup()
{
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    // The registry keeps its nodes for the whole run; the test drops them.
    qDeleteAll(registry->getActiveNodes() + registry->getInactiveNodes());
    registry->getBusQueryHandler()->setBusQuery(nullptr);
    FunctionUnitMapper::resetForTesting();
    HMIEventAggregator::resetForTesting();
    AsynchronousDataPointValue::resetForTesting();
}

bool TestPeerFaults::startCanHandler()
{
    m_canHandler.start(QStringLiteral(CANHANDLER_STANDIN_PATH), {"--sim", m_files->directory()});
    return m_canHandler.waitForStarted() && FrameworkStandInPeer::waitFor(kCanHandler, true);
}

void TestPeerFaults::canHandlerKilledAndStartedAgain()
{
    QVERIFY(startCanHandler());
    BusQueryCHPlugin plugin;
    plugin.setPause([](unsigned long) {});
    Model model(&plugin);
    QCOMPARE(model.activeSerials(), kSerials);
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();

    // Killed mid-run: nothing answers, and the bus says why.
    LogCapture capture;
    m_canHandler.kill();
    QVERIFY(m_canHandler.waitForFinished());
    QVERIFY(FrameworkStandInPeer::waitFor(kCanHandler, false));
    PendingRead during;
    readHighestNodeId(plugin, &during);
    QCOMPARE(int(plugin.getOwnNodeId(0)), 0);
    const QStringList ownNodeId = capture.linesContaining(QStringLiteral(":getOwnNodeId()  [Reply-error="));
    QCOMPARE(ownNodeId.size(), 1);
    QVERIFY2(ownNodeId.at(0).contains(QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")),
             qPrintable(ownNodeId.at(0)));

    model.poll();
    QCOMPARE(model.activeSerials(), QStringList());
    QCOMPARE(FunctionUnitMapper::instance()->getInactiveNodes().size(), kSerials.size());
    QTRY_COMPARE(during.calls, 1);
    QCOMPARE(during.error, QStringLiteral("DBus reply was invalid."));

    // Started again: the same nodes come back.
    QVERIFY(startCanHandler());
    model.poll();
    QCOMPARE(model.activeSerials(), kSerials);
    for (INode *node : FunctionUnitMapper::instance()->getActiveNodes())
        QVERIFY(nodes.contains(node));
    PendingRead after;
    readHighestNodeId(plugin, &after);
    QTRY_COMPARE(after.calls, 1);
    QCOMPARE(after.value, QByteArray::fromHex("07"));
    // Only the monitor's poll runs on: nothing waits to try again.
    QCOMPARE(model.timers.activeCount(), 1);
    QCOMPARE(during.calls, 1);
}

void TestPeerFaults::routerAnsweringGarbageThenHealing_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::newRow("1 byte") << QByteArray::fromHex("ff");
    QTest::newRow("7 bytes") << QByteArray::fromHex("ff00ff00ff00ff");
}

void TestPeerFaults::routerAnsweringGarbageThenHealing()
{
    QFETCH(QByteArray, garbage);
    FrameworkStandInPeer router {QStringLiteral(FRAMEWORK_STANDIN_PATH)};
    QVERIFY(router.start({"--sim", m_files->directory()}));
    BusQueryCANIPRouter busQuery;
    Model model(&busQuery);
    QCOMPARE(model.activeSerials(), kSerials);

    LogCapture capture;
    QVERIFY(router.control(QStringLiteral("SetReply"), {QStringLiteral("ProcessCANIP"), garbage}));
    PendingRead during;
    readHighestNodeId(busQuery, &during);
    model.poll();
    QCOMPARE(model.activeSerials(), QStringList());
    QTRY_COMPARE(during.calls, 1);
    QVERIFY2(during.error.startsWith(QLatin1String("Constructing 'CANIPHeader' failed")), qPrintable(during.error));

    // One line for the whole run of bad replies, naming the call and the length.
    const QString undecodable = QStringLiteral(":getCanData()  [Reply of %1 bytes does not decode").arg(garbage.size());
    QCOMPARE(capture.linesContaining(QStringLiteral("does not decode")).size(), 1);
    QCOMPARE(capture.linesContaining(undecodable).size(), 1);
    QVERIFY(capture.linesContaining(undecodable).at(0).contains(QLatin1String("WARNING")));

    QVERIFY(router.control(QStringLiteral("ClearFaults")));
    model.poll();
    QCOMPARE(model.activeSerials(), kSerials);
    PendingRead after;
    readHighestNodeId(busQuery, &after);
    QTRY_COMPARE(after.calls, 1);
    QCOMPARE(after.value, QByteArray::fromHex("07"));
    QCOMPARE(model.timers.activeCount(), 1);
    QCOMPARE(capture.linesContaining(QStringLiteral("does not decode")).size(), 1);
    QVERIFY(router.stop());
}

TAVRINO_TEST_MAIN(TestPeerFaults)
#include "tst_peerfaults.moc"
