/*
 * Checks the installer's confirmed actions against fake devices and a fake bus. Each test builds
 * nodes and hands them to the function-unit mapper or to the system-configuration environment. It
 * then creates the data model behind the confirmation and calls its confirm handler. Finally it
 * compares what the nodes were sent, what the bus wrote, what the log holds and which
 * notifications the navigation probe recorded. init gives every test a fresh bench and probe,
 * cleanup frees them in a fixed order, and scope guards restore the environment and launcher hooks
 * even when a check fails.
 */
#include "app/buttonhandler.h"
#include "bus/busqueryhandler.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "englishtexts.h"
#include "fakebusquery.h"
#include "fakeservicetoolcommandhandler.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "appliance/appliancestate.h"
#include "fakeinstallation.h"
#include "foundation/processlauncher.h"
#include "foundation/makeunique.h"
#include "listednode.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "service/factoryresetdatamodel.h"
#include "service/resetcandatamodel.h"
#include "service/resetcountersdatamodel.h"
#include "service/resetxelbusdatamodel.h"
#include "service/revertcommissioningdatamodel.h"
#include "service/savecommissioningdatamodel.h"
#include "simplefunctionunits.h"
#include "system/functionunitmapper.h"
#include "system/servicetoolcommandhandler.h"
#include "system/systemconfigurationhelper.h"
#include "testmain.h"

#include <QHash>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A unit whose datapoints a test hands it (not owned), by object index.
class CounterUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;
    // Only the whole object is answered: subIndex -1 with an index in dataPoints. Any other
    // subindex or index gives null, which is how a test leaves a counter missing.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        return subIndex == -1 ? dataPoints.value(objectIndex) : nullptr;
    }
    // Filled by the test with datapoints owned by the test's m_dataPoints, so those must outlive
    // the unit.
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
    // Records command and subcommand in hex, e.g. 0x44 and 0x52 give "44/52". The reply callback
    // is dropped, so the caller learns only the returned `accepts`.
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback) override
    {
        sent << QStringLiteral("%1/%2").arg(command, 0, 16).arg(subCommand, 0, 16);
        return accepts;
    }
    // Records the query as id in hex, variant in decimal and subtype in hex, e.g. "1001 1 41", and
    // returns the single unit, or null when none was given.
    FunctionUnit *getFunctionUnitByType(uint16_t id, int variant, int subtype) override
    {
        asked << QStringLiteral("%1 %2 %3").arg(id, 0, 16).arg(variant).arg(subtype, 0, 16);
        return unit.get();
    }

    // Answered by the command handler, as a device answers the command.
    bool factoryReset(ReplyCallback callback) override
    {
        // The shared steps list puts the resets of all nodes and the restart launch in one order,
        // so a test can check what ran first.
        if (steps)
            steps->append(QStringLiteral("reset %1").arg(nodeId));
        if (whileWaiting)
            whileWaiting();
        // The reply status the test sets on `commands` decides what the callback receives, e.g.
        // factoryReset_data's 6, 21 or 0.
        return commands.sendCommand(0x32, 0x0B, {0x12, 0x34}, std::move(callback));
    }

    FakeServiceToolCommandHandler commands;
    QStringList sent;
    QStringList asked;
    // Null unless a test shares a list; then every reset of this node is appended there.
    QStringList *steps = nullptr;
    // Runs while the reset waits for the device's answer.
    std::function<void()> whileWaiting;
    // What sendCommand returns: true as if the device took the command.
    bool accepts = true;
    // Owned here and handed out by getFunctionUnitByType; null unless a test creates one.
    std::unique_ptr<CounterUnit> unit;
};

// A device that takes its service-tool commands over the bus, as the
// program's nodes do: through the channel at its object 0x4000.
class ChannelNode : public ListedNode
{
public:
    ChannelNode(uint8_t lineId, uint8_t nodeId)
        : ListedNode(lineId, nodeId)
        , channel(nodeId)
    {}
    // Unlike CommandedNode, the callback is passed on, so the answer read back from the bus
    // reaches the model.
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback callback) override
    {
        return channel.sendCommand(command, subCommand, std::move(callback));
    }
    ServiceToolCommandHandler channel;
};

// The desktop's keyboard: a key pressed on a window is a short press of
// select, handed to the buttons as the program's key filter hands it.
class SelectKey : public QObject
{
public:
    // Installed on the application, so every key event in the process passes through this filter
    // until the destructor removes it.
    explicit SelectKey(ButtonHandler *buttons)
        : m_buttons(buttons)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~SelectKey() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only a Right arrow press counts. `presses` counts every one that arrives, even those the
        // buttons then ignore, so a test can tell arriving from acting.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Right) {
            ++presses;
            m_buttons->handleButtonPressed(ButtonHandler::Select, ButtonHandler::ShortPress, 1);
        }
        // Returning false lets the event go on to its target as well.
        return false;
    }
    int presses = 0;

private:
    ButtonHandler *m_buttons;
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
    void localBusAutoDetection_data();
    void localBusAutoDetection();
    void energyCounters_data();
    void energyCounters();
    void irreversibleActionsAreDestructive_data();
    void irreversibleActionsAreDestructive();
    void commissioningSettings();
    void failedRevertNamesTheDevices();
    void factoryReset_data();
    void factoryReset();
    void pressesDuringTheResetDoNothing_data();
    void pressesDuringTheResetDoNothing();

private:
    // Registered with the function-unit mapper until the test ends.
    CommandedNode &addNode(uint8_t lineId, uint8_t nodeId)
    {
        // The node lives in m_nodes until cleanup; unique_ptr keeps its address fixed when the
        // vector grows, so the returned reference and the mapper's pointer stay valid.
        m_nodes.push_back(std::make_unique<CommandedNode>(lineId, nodeId));
        FunctionUnitMapper::instance()->addNode(m_nodes.back().get());
        return *m_nodes.back();
    }

    DataPointBench m_bench{0, 1};
    std::vector<std::unique_ptr<CommandedNode>> m_nodes;
    // Set only by localBusAutoDetection, and freed in cleanup only after the mapper has been
    // reset.
    std::unique_ptr<ChannelNode> m_busMaster;
    std::unique_ptr<NavigationProbe> m_probe;
    // Owns the datapoints that CounterUnit instances point at.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
};

void TestInstallerActions::initTestCase()
{
    // Opened once for all tests and closed in cleanupTestCase; energyCounters looks up its counter
    // entries through the dictionary helper.
    QVERIFY(openSampleDictionary());
}

void TestInstallerActions::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestInstallerActions::init()
{
    m_bench.setUp();
    // A fresh probe per test, so each test's notifications start empty.
    m_probe = std::make_unique<NavigationProbe>();
}

void TestInstallerActions::cleanup()
{
    m_probe.reset();
    // Objects queued with deleteLater are deleted now, before the mapper is reset and the nodes
    // and bench are freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The mapper forgets its nodes before m_nodes and m_busMaster free them, so it never holds a
    // freed node.
    FunctionUnitMapper::resetForTesting();
    m_nodes.clear();
    m_busMaster.reset();
    m_dataPoints.clear();
    m_bench.tearDown();
}

void TestInstallerActions::systemBusAutoDetection_data()
{
    QTest::addColumn<bool>("withNode");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QString>("notification");

    // With no node the model has no target; this fails with the same notification as a refusal.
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
    // The model gets the node, or null for the "no node" row.
    auto model = std::make_shared<ResetXelbusDataModel>(withNode ? &node : nullptr);
    QCOMPARE(model->title(), QStringLiteral("SYSTEM_BUS_RESET_AUTODETECT_TITLE"));
    model->onConfirmed();
    // A command is recorded only when there is a node, and it is recorded even when the node
    // refuses it.
    QCOMPARE(node.sent, withNode ? QStringList {"44/52"} : QStringList());
    // Exactly one notification in every row, as the probe records it.
    QCOMPARE(m_probe->notifications(), QStringList {notification});
}

void TestInstallerActions::localBusAutoDetection_data()
{
    QTest::addColumn<bool>("withMaster");
    // The master's status and reply at 0x4000/2 and /3; null: no answer.
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("notification");

    // The same failure text for all three failing rows: no master, refusal, no answer.
    const QString failed = QStringLiteral("2 AUTO_DETECT_COULD_NOT_BE_EXECUTED_NOTIFICATION 5000");
    QTest::newRow("no master") << false << QByteArray() << QByteArray() << failed;
    QTest::newRow("master refuses") << true << QByteArray::fromHex("02")
                                    << QByteArray::fromHex("017f150a445207030000") << failed;
    QTest::newRow("master does not answer") << true << QByteArray() << QByteArray() << failed;
    QTest::newRow("master accepts") << true << QByteArray::fromHex("02") << QByteArray::fromHex("017f06064452")
                                    << "1 AUTO_DETECT_PERFORMING_NOTIFICATION 5000";
}

// The master of line 0 answers over the bus, through the service-tool
// channel: only a command it accepted is said to be running, and nothing is
// said before its answer.
void TestInstallerActions::localBusAutoDetection()
{
    QFETCH(bool, withMaster);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, notification);

    FakeBusQuery bus;
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&bus);
    // The mapper's bus query handler must not keep a pointer to the stack bus after this test,
    // even when a check fails first.
    const auto detach = qScopeGuard([] { FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr); });
    // A null status leaves nothing on the bus at 0x4000, which is the "no answer" case; the "no
    // master" row leaves it empty too.
    if (!status.isNull()) {
        bus.setValue(0, 1, 0x4000, 2, status);
        bus.setValue(0, 1, 0x4000, 3, reply);
    }
    CommandedNode &other = addNode(1, 1);
    if (withMaster) {
        // Registered only in rows with a master; cleanup frees it after the mapper reset.
        m_busMaster = std::make_unique<ChannelNode>(0, 1);
        FunctionUnitMapper::instance()->addNode(m_busMaster.get());
    }

    auto model = std::make_shared<ResetCANDataModel>();
    QCOMPARE(model->title(), QStringLiteral("RESET_CAN_LOCAL_BUS_AUTODETECT_TITLE"));
    QCOMPARE(model->description(), QStringLiteral("LOCAL_BUS_AUTO_DETECT_DESCRIPTION"));
    // The model is shown as a screen first, with request priority 10, so the probe can check at
    // the end that it is still the top model.
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("ConfirmScreen")),
                                             NavigationRequest(10, nullptr));
    model->onBaseConfirmed();
    // Delivers the queued work started by the confirm before anything is checked.
    QCoreApplication::sendPostedEvents();

    QVERIFY(other.sent.isEmpty());
    // Every row with a master has exactly one write, even when the master refuses or is silent.
    // The notification depends only on what is read back at subindexes 2 and 3.
    QCOMPARE(bus.writes.size(), withMaster ? 1 : 0);
    if (withMaster) {
        QVERIFY(bus.writes.at(0).address == (FakeBusQuery::Address {0, 1, 0x4000, 1}));
        QCOMPARE(bus.writes.at(0).value, QByteArray::fromHex("7f0105064452"));
    }
    QCOMPARE(m_probe->notifications(), QStringList {notification});
    // The confirmation stays on screen after confirming.
    QCOMPARE(m_probe->topModel(), std::shared_ptr<DataModel>(model));
}

void TestInstallerActions::energyCounters_data()
{
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("refused"); // the counter whose write fails; 0 none
    QTest::addColumn<QStringList>("writes"); // those tried

    // The three counters the reset needs; they are written in this order.
    const QList<int> all {0x5044, 0x5045, 0x5046};
    const QStringList allThree {"5044=00000000", "5045=00000000", "5046=00000000"};
    QTest::newRow("all three") << true << all << 0 << allThree;
    QTest::newRow("no heat pump unit") << false << all << 0 << QStringList();
    QTest::newRow("0x5045 missing") << true << QList<int> {0x5044, 0x5046} << 0 << QStringList();
    QTest::newRow("0x5046 missing") << true << QList<int> {0x5044, 0x5045} << 0 << QStringList();
    // A refused write is no reset: the ones after it are not tried.
    QTest::newRow("0x5044 refused") << true << all << 0x5044 << QStringList {"5044=00000000"};
    // The last write fails after the other two were tried, so all three appear in `writes` and yet
    // the reset counts as failed.
    QTest::newRow("0x5046 refused") << true << all << 0x5046 << allThree;
}

void TestInstallerActions::energyCounters()
{
    QFETCH(bool, withUnit);
    QFETCH(QList<int>, present);
    QFETCH(int, refused);
    QFETCH(QStringList, writes);
    // A reset succeeds only with a unit, all three counters and no refused write; e.g. "0x5046
    // refused" writes all three but is still a failure.
    const bool reset = present.size() == 3 && withUnit && refused == 0;
    CommandedNode node(0, 1);
    if (withUnit) {
        // The unit's type 0x41011001 matches the query expected at 336, "1001 1 41": id 0x1001,
        // variant 1, subtype 0x41.
        node.unit = std::make_unique<CounterUnit>(&node, 0x41011001u);
        for (int index : present) {
            const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(uint16_t(index), 0);
            QVERIFY(entry);
            // Bound to the bench's node and handler, so writes to the counter reach m_bench.bus.
            m_dataPoints.emplace_back(createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, 0));
            node.unit->dataPoints.insert(uint16_t(index), m_dataPoints.back().get());
            // Each counter starts at a nonzero value, so a written zero is a real change.
            m_bench.bus.setValue(0, 1, uint16_t(index), 0, FakeInstallation::u32(1234));
        }
    }
    // Writes to that counter fail; later counters are then not written at all.
    if (refused)
        m_bench.bus.failWritesOf(0, 1, uint16_t(refused), 0);
    auto model = std::make_shared<ResetCountersDataModel>(&node);
    QCOMPARE(model->title(), QStringLiteral("COUNTERS_RESET_TITLE"));
    // Captures only what the confirm logs.
    LogCapture log;
    model->onConfirmed();

    QCOMPARE(node.asked, QStringList {"1001 1 41"});
    QStringList tried;
    // Each write is shown as hex index and hex value, e.g. index 0x5044 with four zero bytes gives
    // "5044=00000000".
    for (const FakeBusQuery::Write &write : qAsConst(m_bench.bus.writes))
        tried << QStringLiteral("%1=%2").arg(write.address.index, 0, 16).arg(QString::fromLatin1(write.value.toHex()));
    QCOMPARE(tried, writes);
    // Every failing row, including a missing unit or a missing counter, logs exactly one failure
    // line.
    QCOMPARE(log.count(QStringLiteral("Resetting of counters failed!")), reset ? 0 : 1);
    QCOMPARE(m_probe->notifications(),
             QStringList {reset ? QStringLiteral("0 ENERGY_COUNTERS_RESET_SUCCESFULL_NOTIFICATION 5000")
                                : QStringLiteral("2 ENERGY_COUNTERS_RESET_FAILED_NOTIFICATION 5000")});
}

void TestInstallerActions::irreversibleActionsAreDestructive_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("destructive");

    // What cannot be undone: the counted energy, every device's settings.
    QTest::newRow("energy counter reset") << "ResetCountersDataModel" << true;
    QTest::newRow("factory reset") << "FactoryResetDataModel" << true;
    // A search for devices changes nothing that a second one would not find.
    QTest::newRow("local bus auto detection") << "ResetCANDataModel" << false;
    QTest::newRow("system bus auto detection") << "ResetXelbusDataModel" << false;
}

// A confirmation whose action cannot be undone is drawn apart (the page's
// look is tested with the confirmation page).
void TestInstallerActions::irreversibleActionsAreDestructive()
{
    QFETCH(QString, action);
    QFETCH(bool, destructive);
    CommandedNode &node = addNode(0, 1);
    // Maps a row's class name to a maker. FactoryResetDataModel and ResetCANDataModel take no
    // node; the other two share the registered node.
    const QHash<QString, std::function<std::shared_ptr<ConfirmDataModel>()>> makers {
        {"ResetCountersDataModel", [&node] { return std::make_shared<ResetCountersDataModel>(&node); }},
        {"FactoryResetDataModel", [] { return std::make_shared<FactoryResetDataModel>(); }},
        {"ResetCANDataModel", [] { return std::make_shared<ResetCANDataModel>(); }},
        {"ResetXelbusDataModel", [&node] { return std::make_shared<ResetXelbusDataModel>(&node); }},
    };
    // Checked first because value() on a missing name gives an empty std::function, and calling
    // that throws.
    QVERIFY(makers.contains(action));
    QCOMPARE(makers.value(action)()->isDestructive(), destructive);
}

void TestInstallerActions::commissioningSettings()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SystemConfigurationEnvironment environment;
    // No active nodes, so the save has no devices to store.
    environment.activeNodes = [] { return QList<INode *>(); };
    environment.busQueryHandler = &m_bench.handler;
    // A directory that does not exist, so the save cannot write its files.
    environment.workingDirectory = folder.filePath(QStringLiteral("absent")) + QLatin1Char('/');
    setSystemConfigurationEnvironment(environment);
    // Restores an empty environment, so later tests see no leftover nodes, handler or directory.
    const auto restore = qScopeGuard([] { setSystemConfigurationEnvironment(SystemConfigurationEnvironment()); });

    // Without the saved files the revert shows and writes nothing.
    auto revert = std::make_shared<RevertCommissioningDataModel>();
    QCOMPARE(revert->title(), QStringLiteral("COMMISSIONING_SETTINGS_REVERT_TO_TITLE"));
    revert->onConfirmed();
    QVERIFY(m_probe->notifications().isEmpty());

    // A save that cannot write its files says so.
    auto save = std::make_shared<SaveCommissioningDataModel>();
    QCOMPARE(save->title(), QStringLiteral("COMMISSIONING_SETTINGS_SAVE_TITLE"));
    save->onConfirmed();
    QCOMPARE(m_probe->notifications(), QStringList {"2 COMMISSIONING_SETTINGS_SAVE_FAILED_NOTIFICATION 5000"});

    // The same save model confirmed again, now into the existing temporary folder.
    environment.workingDirectory = folder.path() + QLatin1Char('/');
    setSystemConfigurationEnvironment(environment);
    save->onConfirmed();
    QCOMPARE(m_probe->notifications().last(), QStringLiteral("0 COMMISSIONING_SETTINGS_SAVED_NOTIFICATION 5000"));
    QVERIFY(commissioningSettingsExist());

    revert->onConfirmed();
    // Skips the save's failed and saved notifications; the revert shows "resetting" and then
    // "loaded".
    const QStringList shown = m_probe->notifications().mid(2);
    QCOMPARE(shown, (QStringList {"1 COMMISSIONG_SETTINGS_RESETTING_NOTIFICATION 5000",
                                  "0 COMMISSIONING_SETTINGS_LOADED_NOTIFICATION 5000"}));
}

void TestInstallerActions::failedRevertNamesTheDevices()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::vector<std::unique_ptr<CommandedNode>> devices;
    for (const char *name : {"Boiler - 1A", "Heat pump - 2", "Room unit - 3", "Gateway - 4", "Solar - 5"}) {
        devices.push_back(std::make_unique<CommandedNode>(0, uint8_t(devices.size() + 1)));
        devices.back()->displayName = QString::fromLatin1(name);
    }
    // Devices 1 to 3 are active when the settings are saved.
    QList<INode *> active {devices[0].get(), devices[1].get(), devices[2].get()};
    SystemConfigurationEnvironment environment;
    // Captures `active` by reference, so reassigning it below changes what the revert sees without
    // setting the environment again.
    environment.activeNodes = [&active] { return active; };
    environment.busQueryHandler = &m_bench.handler;
    environment.workingDirectory = folder.path() + QLatin1Char('/');
    setSystemConfigurationEnvironment(environment);
    const auto restore = qScopeGuard([] { setSystemConfigurationEnvironment(SystemConfigurationEnvironment()); });
    std::make_shared<SaveCommissioningDataModel>()->onConfirmed();
    QCOMPARE(m_probe->notifications().last(), QStringLiteral("0 COMMISSIONING_SETTINGS_SAVED_NOTIFICATION 5000"));

    // Two devices gone, two new ones: the new ones are named first, each kind
    // in the order its devices were met.
    active = {devices[3].get(), devices[0].get(), devices[4].get()};
    std::make_shared<RevertCommissioningDataModel>()->onConfirmed();
    // Device 1 is in both lists and is not named. The new 4 and 5 come as unknown, then the gone 2
    // and 3 as missing, each on its own "\r\n" line.
    QCOMPARE(m_probe->notifications().last(),
             QStringLiteral("1 COMMISSIONING_SETTINGS_FAILED_TO_LOAD_NOTIFICATION"
                            "\r\nDEVICE_UNKNOWN Gateway - 4\r\nDEVICE_UNKNOWN Solar - 5"
                            "\r\nDEVICE_MISSING Heat pump - 2\r\nDEVICE_MISSING Room unit - 3 5000"));
}

void TestInstallerActions::factoryReset_data()
{
    // The reply of each active device in turn: 6 accepts, 21 refuses, 0 no
    // answer within the command's time-out.
    QTest::addColumn<QList<int>>("replies");
    // What the fake launcher returns: whether the restart started.
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("every device accepts, restart starts")
        << QList<int> {6, 6} << true << "0 Factory reset done, restarting 5000";
    QTest::newRow("every device accepts, restart cannot start")
        << QList<int> {6, 6} << false << "2 The restart could not start 5000";
    // The third name is empty, so that device appears as "Device 3".
    QTest::newRow("one accepts, one refuses, one does not answer")
        << QList<int> {6, 21, 0} << true
        << "2 These appliances refused the factory reset or did not answer: Room unit - 2, Device 3. "
           "The unit does not restart. 5000";
    QTest::newRow("none accepts") << QList<int> {21, 21} << true
                                  << "2 These appliances refused the factory reset or did not answer: Boiler - 1A, "
                                     "Room unit - 2. The unit does not restart. 5000";
    // With no active device nothing is asked and no restart is launched.
    QTest::newRow("no active device")
        << QList<int> {} << true << "2 No appliance was found to reset. The unit does not restart. 5000";
}

void TestInstallerActions::factoryReset()
{
    QFETCH(QList<int>, replies);
    QFETCH(bool, starts);
    QFETCH(QString, outcome);
    // Loaded so that the title and notifications compare as English sentences rather than text
    // keys.
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    QStringList steps;
    const QStringList names {"Boiler - 1A", "Room unit - 2", QString()};
    QList<INode *> active;
    // One node per reply, with node ids 1, 2 and so on, each sharing the steps list.
    for (int i = 0; i < replies.size(); ++i) {
        CommandedNode &node = addNode(0, uint8_t(i + 1));
        node.displayName = names.value(i);
        node.commands.replyStatus = replies.at(i);
        node.steps = &steps;
        active << &node;
    }
    // A device that left the bus is not asked.
    CommandedNode &gone = addNode(0, 9);
    gone.active = false;
    gone.steps = &steps;
    // Inserted mid-list, e.g. at index 1 of two, so an inactive node between active ones must be
    // skipped; "reset 9" never appears in steps.
    active.insert(active.size() / 2, &gone);
    SystemConfigurationEnvironment environment;
    environment.activeNodes = [&] { return active; };
    setSystemConfigurationEnvironment(environment);
    // Also clears the launcher hook and stops ApplianceState, so a failing row leaves neither
    // behind.
    const auto restore = qScopeGuard([] {
        setSystemConfigurationEnvironment(SystemConfigurationEnvironment());
        ProcessLauncher::setLauncher(nullptr);
        ApplianceState::instance().stop();
    });
    // Records whether polling was on at launch time, the command line and the notifications so
    // far. The expected "polling 0" then means that polling stopped and "running" was shown before
    // the restart was launched.
    ProcessLauncher::setLauncher([&](const QString &program, const QStringList &arguments) {
        steps << QStringLiteral("polling %1").arg(ApplianceState::instance().isPolling());
        steps << (QStringList {program} + arguments).join(QLatin1Char(' '));
        steps << m_probe->notifications();
        return starts;
    });
    // Polling is on before the confirm, so the test can see the reset stop it.
    ApplianceState::instance().start();

    auto model = std::make_shared<FactoryResetDataModel>();
    QCOMPARE(model->title(), QStringLiteral("Reset to factory defaults"));
    // It cannot be undone: its confirmation looks apart.
    QVERIFY(model->isDestructive());
    LogCapture log;
    model->onConfirmed();

    // Every active device is asked, and answers, before anything else.
    QStringList expected;
    for (int i = 0; i < replies.size(); ++i)
        expected << QStringLiteral("reset %1").arg(i + 1);
    const QString performing = QStringLiteral("1 Factory reset is running 5000");
    // E.g. {6, 6} is true; {6, 21, 0} is false, and so is the empty list.
    const bool everyAccepted = !replies.isEmpty() && !replies.contains(21) && !replies.contains(0);
    // The launcher runs only when every device accepted.
    if (everyAccepted)
        expected << "polling 0" << "sh -c /sbin/reboot" << performing;
    QCOMPARE(steps, expected);
    // "Factory reset is running" comes first in every row, even with no device, followed by
    // exactly one outcome.
    QCOMPARE(m_probe->notifications(), (QStringList {performing, outcome}));
    QCOMPARE(log.count(QStringLiteral("Unable to start finish factory reset")), everyAccepted && !starts ? 1 : 0);
    // What did not restart polls again, ready for another try; the log names
    // the devices that did not accept.
    QCOMPARE(ApplianceState::instance().isPolling(), !everyAccepted);
    const QStringList refusals = log.linesContaining(QStringLiteral("Factory reset not accepted by"));
    // A single log line names all devices that did not accept; there is none when every device
    // accepted or none was active.
    QCOMPARE(refusals.size(), everyAccepted || replies.isEmpty() ? 0 : 1);
    for (int i = 0; i < replies.size(); ++i) {
        if (!refusals.isEmpty())
            QCOMPARE(refusals.first().contains(QStringLiteral("line 0 node %1 ").arg(i + 1)), replies.at(i) != 6);
    }
}

void TestInstallerActions::pressesDuringTheResetDoNothing_data()
{
    QTest::addColumn<int>("reply");
    QTest::newRow("accepted: the unit restarts") << 6;
    QTest::newRow("refused: the unit stays") << 21;
}

// The reset waits for the devices' answers without running the event loop;
// a button pressed meanwhile, by its input thread or on the keyboard, must
// not act once the wait is over.
void TestInstallerActions::pressesDuringTheResetDoNothing()
{
    QFETCH(int, reply);
    ButtonHandler buttons(&NavigationManager::instance());
    SelectKey keyboard(&buttons);
    // A real exposed window is needed so that the asynchronous key event can be delivered to it.
    QWindow window;
    window.resize(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    CommandedNode &node = addNode(0, 1);
    node.commands.replyStatus = reply;
    // Runs inside the node's factoryReset, that is, while the reset waits; the two presses are
    // queued there and cannot be delivered before the wait ends.
    node.whileWaiting = [&] {
        QVERIFY(buttons.isButtonInputDisabled());
        // The input thread's press comes through a queued connection.
        QVERIFY(QMetaObject::invokeMethod(&buttons, "handleButtonPressed", Qt::QueuedConnection,
                                          Q_ARG(int, ButtonHandler::Select), Q_ARG(int, ButtonHandler::ShortPress),
                                          Q_ARG(unsigned int, 1)));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            &window, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    };
    SystemConfigurationEnvironment environment;
    environment.activeNodes = [&] { return QList<INode *> {&node}; };
    setSystemConfigurationEnvironment(environment);
    const auto restore = qScopeGuard([] {
        setSystemConfigurationEnvironment(SystemConfigurationEnvironment());
        ProcessLauncher::setLauncher(nullptr);
        ApplianceState::instance().stop();
    });
    // Reports a started restart without running anything.
    ProcessLauncher::setLauncher([](const QString &, const QStringList &) { return true; });

    auto model = std::make_shared<FactoryResetDataModel>();
    // Counts the select presses that reached the screens, through the probe's root log.
    const auto selects = [this] {
        return m_probe->root().log().filter(QStringLiteral("buttonSelectPressed")).size();
    };
    model->onConfirmed();
    // Button input is enabled again once the reset returns.
    QVERIFY(!buttons.isButtonInputDisabled());
    // Both presses arrived, and did nothing.
    QTest::qWait(50);
    // The key press reached the filter, and so arrived.
    QCOMPARE(keyboard.presses, 1);
    // Yet no select acted: presses queued during the wait are dropped.
    QCOMPARE(selects(), 0);

    // A press after the wait acts.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        &window, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    // Retried until the asynchronous key is delivered and acted on.
    QTRY_COMPARE(selects(), 1);
}

TAVRINO_TEST_MAIN(TestInstallerActions)
#include "tst_installeractions.moc"
