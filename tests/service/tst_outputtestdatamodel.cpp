/*
 * Tests for OutputTestDataModel. Each test shows the model on a Screen through NavigationManager,
 * drives it through its slots, and then checks three things: the commands the fake OutputNode
 * devices record, the notifications the NavigationProbe logs, and the rows the model lists. init
 * registers three fake nodes (ids 1, 2 and 4; node 2 has no output test), and every node writes
 * into the shared m_commands and reads m_blocked. m_blocked follows the navigation manager's
 * critical-section signals, so a test can see whether a command was sent while the buttons were
 * blocked. cleanup undoes this before the next test.
 */
#include "app/menuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "appliance/appliancestate.h"
#include "englishtexts.h"
#include "fakeoutputtest.h"
#include "foundation/makeunique.h"
#include "navigationprobe.h"
#include "service/outputtestdatamodel.h"
#include "system/functionunitmapper.h"
#include "system/ioutputtestobject.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

class TestOutputTestDataModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void devicesWithAnOutputTest();
    void startOnEveryDeviceAndKeepAlive();
    void aRefusedStartLeavesTheModeOff_data();
    void aRefusedStartLeavesTheModeOff();
    void chosenValuesPerDevice();
    void rowValues_data();
    void rowValues();
    void refusedCommandKeepsTheRow();
    void selectedIndexBounds();
    void leavingEndsDeviceMode();

private:
    OutputTestDataModel *show();
    QStringList notifications() const;
    QString value(int row) const;
    void loadDevice(int index);

    // Owns the probe whose root log holds the notification calls that notifications() filters.
    std::unique_ptr<NavigationProbe> m_probe;
    // One log shared by every fake node. A started node adds entries such as "start 1", with "
    // unblocked" appended when the buttons were not blocked.
    QStringList m_commands;
    // True between enteredCriticalSection and leftCriticalSection. The fakes read it through the
    // pointer they are given.
    bool m_blocked = false;
    std::unique_ptr<OutputNode> m_first;
    std::unique_ptr<OutputNode> m_second;
    std::unique_ptr<OutputNode> m_without;
    // Non-owning pointer. The Screen holds the shared_ptr from show(), so this is valid only while
    // that screen is shown, and cleanup sets it back to null.
    OutputTestDataModel *m_model = nullptr;
};

void TestOutputTestDataModel::init()
{
    // Drops the nodes of the previous test, so only the three added below are registered.
    FunctionUnitMapper::resetForTesting();
    m_commands.clear();
    m_blocked = false;
    m_probe = std::make_unique<NavigationProbe>();
    NavigationManager &navigation = NavigationManager::instance();
    // The lambdas capture this. cleanup disconnects them before the test object sees the next
    // test's signals.
    connect(&navigation, &NavigationManager::enteredCriticalSection, this, [this] { m_blocked = true; });
    connect(&navigation, &NavigationManager::leftCriticalSection, this, [this] { m_blocked = false; });

    // Device 1 has two actuators, Pump (Off, On) and Valve (CH, DHW). Row 0 is the Pump and row 1
    // is the Valve.
    m_first = std::make_unique<OutputNode>(1, &m_commands, &m_blocked);
    m_first->actuators = {std::make_shared<FakeOutputEntry>("Pump", QStringList {"Off", "On"}),
                          std::make_shared<FakeOutputEntry>("Valve", QStringList {"CH", "DHW"})};
    m_without = std::make_unique<OutputNode>(2, &m_commands, &m_blocked);
    // Without an output test, device 2 is left out of modelNames, so the list is only "Device 1"
    // and "Device 4".
    m_without->hasOutputTest = false;
    m_second = std::make_unique<OutputNode>(4, &m_commands, &m_blocked);
    m_second->actuators = {std::make_shared<FakeOutputEntry>("Fan", QStringList {"0%", "50%", "100%"})};
    // Registration order 1, 2, 4 is the order in which starts are expected below.
    for (OutputNode *node : {m_first.get(), m_without.get(), m_second.get()})
        FunctionUnitMapper::instance()->addNode(node);
}

void TestOutputTestDataModel::cleanup()
{
    NavigationManager::instance().disconnect(this);
    m_probe.reset();
    // Runs pending deferred deletions now, so a screen dropped by goBack is destroyed before the
    // mapper is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FunctionUnitMapper::resetForTesting();
    ApplianceState::instance().stop();
    m_model = nullptr;
}

OutputTestDataModel *TestOutputTestDataModel::show()
{
    // The model is shared with the Screen, which keeps it alive. show() returns only the raw
    // alias.
    auto model = std::make_shared<OutputTestDataModel>();
    m_model = model.get();
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("OutputTestMenuScreen")),
                                             NavigationRequest(10, nullptr));
    return m_model;
}

QStringList TestOutputTestDataModel::notifications() const
{
    // Keeps only the log lines naming setNotificationText. Each line holds the call name and its
    // three arguments as text.
    return m_probe->root().log().filter(QStringLiteral("setNotificationText"));
}

QString TestOutputTestDataModel::value(int row) const
{
    // QList::value gives null for a row out of range, so a missing row reads as "<no row>" instead
    // of crashing.
    auto *item = qobject_cast<MenuItemRepresentation *>(m_model->listItems().value(row));
    return item ? item->value() : QStringLiteral("<no row>");
}

void TestOutputTestDataModel::loadDevice(int index)
{
    // Selects a device by its index in modelNames (0 is Device 1, 1 is Device 4), then rebuilds
    // the rows for it.
    m_model->modelNameChanged(index);
    m_model->asyncLoadModel();
}

void TestOutputTestDataModel::devicesWithAnOutputTest()
{
    show();
    QCOMPARE(m_model->modelNames(), (QStringList {"Device 1", "Device 4"}));
    // No texts are loaded in this test, so the title and descriptions come out as their keys.
    QCOMPARE(m_model->title(), QStringLiteral("OUTPUT_TEST_TITLE"));
    QVERIFY(OutputTestDataModel::isOutputTestAvailable(m_first.get()));
    QVERIFY(!OutputTestDataModel::isOutputTestAvailable(m_without.get()));
    QVERIFY(!OutputTestDataModel::isOutputTestAvailable(nullptr));
    QVERIFY(!OutputTestDataModel::startOutputTestOn(m_without.get()));
    QVERIFY(!OutputTestDataModel::stopOutputTestOn(nullptr));
    // The first device's actuators, with their first value and a description.
    QCOMPARE(m_model->listItems().size(), 2);
    auto *pump = qobject_cast<MenuItemRepresentation *>(m_model->listItems().at(0));
    QCOMPARE(pump->name(), QStringLiteral("Pump"));
    QCOMPARE(pump->value(), QStringLiteral("Off"));
    // The description is the key with the actuator's name appended directly after it.
    QCOMPARE(pump->description(), QStringLiteral("OUTPUT_TEST_CHANGE_VALUES_DESCRIPTIONPump"));
}

void TestOutputTestDataModel::startOnEveryDeviceAndKeepAlive()
{
    show();
    QSignalSpy enabled(m_model, &OutputTestDataModel::deviceModeEnabledChanged);
    // Starts device mode on each device in registration order. Device 2 has no output test and is
    // skipped.
    m_model->startDeviceMode();
    // Every start ran with the buttons blocked, and they are free again.
    QCOMPARE(m_commands, (QStringList {"start 1", "start 4"}));
    QVERIFY(!m_blocked);
    QVERIFY(m_model->deviceModeEnabled());
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(notifications(), (QStringList {"setNotificationText 1 OUTPUT_TEST_DEVICEMODE_STARTING_NOTIFICATION 5000",
                                            "setNotificationText 0 OUTPUT_TEST_DEVICEMODE_STARTED_NOTIFICATION 5000"}));
    auto *keepAlive = m_model->findChild<QTimer *>(QStringLiteral("keepAliveTimer"));
    QVERIFY(keepAlive && keepAlive->isActive());
    // The keep-alive timer repeats every 30 s while device mode is on.
    QCOMPARE(keepAlive->interval(), 30000);

    // One start per device, then an idle tick, round again.
    m_commands.clear();
    // Five ticks give four starts: device 1, device 4, an idle tick, device 1, device 4. The kicks
    // do not block the buttons, so every entry ends in " unblocked".
    for (int tick = 0; tick < 5; ++tick)
        m_model->kickDeviceMode();
    QCOMPARE(m_commands, (QStringList {"start 1 unblocked", "start 4 unblocked", "start 1 unblocked",
                                       "start 4 unblocked"}));
    QCOMPARE(m_commands.size(), 4);
}

void TestOutputTestDataModel::aRefusedStartLeavesTheModeOff_data()
{
    QTest::addColumn<bool>("firstAccepts");
    QTest::addColumn<bool>("secondAccepts");
    // The notice says on which devices the mode started, if on any.
    QTest::addColumn<QString>("notice");
    // The notice names the devices that accepted and those that refused, in device order.
    QTest::newRow("the second refuses")
        << true << false << "Device mode started only on Device 1; it could not be started on Device 4";
    QTest::newRow("the first refuses")
        << false << true << "Device mode started only on Device 4; it could not be started on Device 1";
    QTest::newRow("every device refuses") << false << false << "Device mode could not be started on any device";
}

void TestOutputTestDataModel::aRefusedStartLeavesTheModeOff()
{
    QFETCH(bool, firstAccepts);
    QFETCH(bool, secondAccepts);
    QFETCH(QString, notice);
    // Loads real English texts, so the notice compares as readable text rather than as a key.
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    m_first->accepts = firstAccepts;
    m_second->accepts = secondAccepts;
    show();
    m_model->startDeviceMode();
    QVERIFY(!m_model->deviceModeEnabled());
    QVERIFY(!m_blocked);
    QCOMPARE(notifications().last(), QStringLiteral("setNotificationText 2 %1 5000").arg(notice));
    // Any refusal keeps the keep-alive timer stopped, even when one device did start.
    QVERIFY(!m_model->findChild<QTimer *>(QStringLiteral("keepAliveTimer"))->isActive());
    // An accepting device is not stopped, now or when the screen goes.
    NavigationManager::instance().goBack();
    // Destroying the screen sends no stop, so the log holds only the two starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_commands, (QStringList {"start 1", "start 4"}));
}

void TestOutputTestDataModel::chosenValuesPerDevice()
{
    show();
    m_model->startDeviceMode();
    loadDevice(0);
    // Selects row 1, the Valve, so commandValues lists its values.
    m_model->setSelectedIndex(1);
    QCOMPARE(m_model->commandValues(), (QStringList {"CH", "DHW"}));
    m_model->setCurrentCommandValue(QStringLiteral("DHW"));
    QCOMPARE(value(1), QStringLiteral("DHW"));
    // mid(2) skips the starting and started notifications left by startDeviceMode.
    QCOMPARE(notifications().mid(2), (QStringList {"setNotificationText 1 OUTPUT_TEST_COMMAND_SENT_NOTIFICATION... 5000",
                                                   "setNotificationText 0 OUTPUT_TEST_COMMAND_ACCEPTED_NOTIFICATION 5000"}));

    // The other device keeps its own; back at the first the choice shows.
    loadDevice(1);
    // Device 4 has only the Fan, whose row still shows its first value.
    QCOMPARE(value(0), QStringLiteral("0%"));
    loadDevice(0);
    QCOMPARE(value(1), QStringLiteral("DHW"));

    // A new start forgets every choice.
    m_model->startDeviceMode();
    loadDevice(0);
    QCOMPARE(value(1), QStringLiteral("CH"));
}

void TestOutputTestDataModel::rowValues_data()
{
    QTest::addColumn<QStringList>("valuesThen");
    QTest::addColumn<QStringList>("valuesNow");
    QTest::addColumn<QString>("shown");
    // A remembered choice is shown only if the new value list holds the same string exactly (case
    // counts). Otherwise the row shows "--".
    QTest::newRow("chosen value still offered") << QStringList {"Off", "On"} << QStringList {"Off", "On"} << "On";
    QTest::newRow("chosen value no longer offered") << QStringList {"Off", "On"} << QStringList {"Low", "High"} << "--";
    QTest::newRow("values differ in case") << QStringList {"Off", "On"} << QStringList {"off", "on"} << "--";
    QTest::newRow("no values at all") << QStringList {"Off", "On"} << QStringList {} << "--";
}

void TestOutputTestDataModel::rowValues()
{
    QFETCH(QStringList, valuesThen);
    QFETCH(QStringList, valuesNow);
    QFETCH(QString, shown);
    auto pump = std::static_pointer_cast<FakeOutputEntry>(m_first->actuators.at(0));
    pump->values = valuesThen;
    show();
    m_model->startDeviceMode();
    loadDevice(0);
    m_model->setSelectedIndex(0);
    m_model->setCurrentCommandValue(QStringLiteral("On"));
    // The offered values change after "On" was chosen, so the reload must check the remembered
    // choice against the new list.
    pump->values = valuesNow;
    loadDevice(0);
    QCOMPARE(value(0), shown);
}

void TestOutputTestDataModel::refusedCommandKeepsTheRow()
{
    show();
    m_model->startDeviceMode();
    loadDevice(0);
    auto pump = std::static_pointer_cast<FakeOutputEntry>(m_first->actuators.at(0));
    // The Pump still receives the value (sent holds "On"), but the row keeps "Off" and a reload
    // does not bring back the refused choice.
    pump->accepts = false;
    m_model->setSelectedIndex(0);
    m_model->setCurrentCommandValue(QStringLiteral("On"));
    QCOMPARE(pump->sent, QStringList {"On"});
    QCOMPARE(value(0), QStringLiteral("Off"));
    QCOMPARE(notifications().last(),
             QStringLiteral("setNotificationText 2 OUTPUT_TEST_COMMAND_DECLINED_NOTIFICATION 5000"));
    loadDevice(0);
    QCOMPARE(value(0), QStringLiteral("Off"));

    // Without a chosen actuator nothing is sent.
    loadDevice(1);
    m_model->setCurrentCommandValue(QStringLiteral("On"));
    QCOMPARE(pump->sent, QStringList {"On"});
}

void TestOutputTestDataModel::selectedIndexBounds()
{
    show();
    // Device 1 has only rows 0 and 1. Both -3 and 2 leave commandValues at the Pump's list, the
    // same as row 0.
    m_model->setSelectedIndex(-3);
    QCOMPARE(m_model->commandValues(), (QStringList {"Off", "On"}));
    m_model->setSelectedIndex(2);
    QCOMPARE(m_model->commandValues(), (QStringList {"Off", "On"}));
    m_model->setSelectedIndex(1);
    QCOMPARE(m_model->commandValues(), (QStringList {"CH", "DHW"}));
}

void TestOutputTestDataModel::leavingEndsDeviceMode()
{
    show();
    m_model->startDeviceMode();
    // Polling is resumed first, so the check after leaving shows that it ends up off.
    ApplianceState::instance().resume();
    m_commands.clear();
    NavigationManager::instance().goBack();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Last device first, with the buttons blocked; the poller stays stopped.
    QCOMPARE(m_commands, (QStringList {"stop 4", "stop 1"}));
    QVERIFY(!m_blocked);
    QVERIFY(!ApplianceState::instance().isPolling());
    QCOMPARE(notifications().last(),
             QStringLiteral("setNotificationText 1 OUTPUT_TEST_DEVICEMODE_STOPPING_NOTIFICATION 5000"));
}

TAVRINO_TEST_MAIN(TestOutputTestDataModel)
#include "tst_outputtestdatamodel.moc"
