/*
 * Checks DomainEventInteractionHandler, which reacts to aggregator events and ApplianceState
 * signals by pushing screens through NavigationManager. A configuration change waits out a growing
 * grace and then returns to the connect-to-bus page. Service-notification, load-test and
 * auto-filling events open factory-built node screens with set priorities and notifications.
 * Calibration and gas-type events open a wizard or an enum editor. initTestCase registers probe
 * models in both factories once. init builds datapoints from a sample dictionary, creates a fresh
 * handler and shows a base screen. post delivers an event and the queued screen changes
 * synchronously, so each test can assert straight after it. Probe models record entries and
 * covering requests.
 */
#include "app/datamodel.h"
#include "app/domaineventinteractionhandler.h"
#include "app/editorfactory.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "appliance/appliancestate.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "eventrecorder.h"
#include "fakenode.h"
#include "foundation/blockingwaithelper.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "logcapture.h"
#include "recordingqmlroot.h"
#include "system/appliancetessavancalibrationevent.h"
#include "system/appliancetessavangastypeselectionevent.h"
#include "system/loadtestmodechangeevent.h"
#include "system/servicenotificationchangeevent.h"
#include "testmain.h"

#include <QHash>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <limits>

namespace {

// Datapoint indices used both for dictionary lookups in init and for values set on the bench bus.
// Each maps to sub-index 0 in the node.
constexpr uint16_t GasType = 0x222C;
constexpr uint16_t AutoFillingState = 0x50AA;
constexpr uint16_t FlowTemperature = 0x5013;

// A screen model that notes its entries and the requests that would cover it.
class ProbeModel : public DataModel
{
    Q_OBJECT
public:
    // The factory lambdas pass the node the event named. The base screen, the wizard and the
    // editor get none.
    explicit ProbeModel(INode *node = nullptr)
        : DataModel(QString(), QString())
        , node(node)
    {}
    // Records the priority and node of every request that would cover this screen and always
    // accepts it, so the covering screen is pushed. Tests read the priorities from the base model.
    bool confirmNavigationRequest(const NavigationRequest &request) override
    {
        requests << qMakePair(request.priority, request.node);
        return true;
    }
    // The refresh tests use this count to tell a re-entered screen (the count rises) from a newly
    // pushed one (a fresh model starts at 1).
    void onEntry() override { ++entries; }

    INode *node;
    int entries = 0;
    QList<QPair<int, INode *>> requests;
};

// One class per kind of screen: screens of one class are of the same kind.
class ServiceModel : public ProbeModel
{
    Q_OBJECT
    using ProbeModel::ProbeModel;
};
class LoadTestModel : public ProbeModel
{
    Q_OBJECT
    using ProbeModel::ProbeModel;
};
class FillingModel : public ProbeModel
{
    Q_OBJECT
    using ProbeModel::ProbeModel;
};
// Keeps the datapoint and the manual flag the wizard factory received, so tests can check what the
// handler chose.
class WizardModel : public ProbeModel
{
    Q_OBJECT
public:
    WizardModel(IMetaDataPoint *dataPoint, bool manual)
        : dataPoint(dataPoint)
        , manual(manual)
    {}
    IMetaDataPoint *dataPoint;
    bool manual;
};
// Keeps the enum datapoint, title and description the editor factory received. The datapoint is
// null if the cast in the factory failed.
class EnumEditorModel : public ProbeModel
{
    Q_OBJECT
public:
    EnumEditorModel(IMetaDataPointEnum *dataPoint, const QString &title, const QString &description)
        : dataPoint(dataPoint)
        , givenTitle(title)
        , givenDescription(description)
    {}
    IMetaDataPointEnum *dataPoint;
    QString givenTitle;
    QString givenDescription;
};

// A node that hands out the datapoints a test gives it.
class DataPointNode : public FakeNode
{
public:
    using FakeNode::FakeNode;
    // The key is index * 256 + subIndex, the same form init uses, so sub-index 0 of an index maps
    // to index * 256. An absent key returns null through QHash::value, which is how the "missing"
    // and "no gas type" rows simulate an unlisted datapoint.
    IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
    {
        return dataPoints.value(index * 256 + subIndex);
    }
    // Pointers into the fixture's unique_ptr members. The hash does not own them and is cleared in
    // cleanup before they are reset.
    QHash<int, IMetaDataPoint *> dataPoints;
};

} // namespace

class TestDomainEventInteractionHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void configurationChangesReturnOnceAfterAGrowingGrace();
    void graceStopsGrowingBeforeItOverflows();
    void theFirstStructureSendsNobodyBack();
    void serviceNotification();
    void serviceNotificationOnItsOwnScreenRefreshes();
    void loadTestIsPushedEvenWhenShown_data();
    void loadTestIsPushedEvenWhenShown();
    void loadTestNeedsACurrentScreen();
    void autoFillingPriorityFollowsTheFillState_data();
    void autoFillingPriorityFollowsTheFillState();
    void autoFillingOnItsOwnScreenRefreshes();
    void calibrationOpensTheWizardOnce_data();
    void calibrationOpensTheWizardOnce();
    void gasTypeSelectionOpensTheGasTypeEditor_data();
    void gasTypeSelectionOpensTheGasTypeEditor();
    void eventsPassOn();

private:
    // Delivers the event to the hub's listeners now.
    void post(HMIEvent *event);
    // Takes the first QTimer found among the handler's children as the grace timer. The tests
    // depend on that lookup returning it.
    QTimer *graceTimer() const { return m_handler->findChild<QTimer *>(); }
    ProbeModel *top() const;
    QStringList notifications() const;

    RecordingQmlRoot m_root;
    QTemporaryDir m_settingsFolder;
    QTranslator m_translator;
    NavigationManager *m_navigation = nullptr;
    // The bench and the node share a line, node id and name, so datapoints built from the bench
    // describe the same device the node stands for.
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    DataPointNode m_node{Line, NodeId, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<MetaDataPointEnum> m_fillState;
    std::unique_ptr<MetaDataPointEnum> m_gasType;
    std::unique_ptr<MetaDataPointNumeric> m_flowTemperature;
    std::shared_ptr<ProbeModel> m_base;
    // Reset first in cleanup, so the handler stops reacting before the screens and datapoints it
    // may point at are torn down.
    std::unique_ptr<DomainEventInteractionHandler> m_handler;
};

// The settings store uses a temporary folder. Translations come from the compiled resource file,
// so notification texts compare as English strings. Factories are registered once for the whole
// run and reset in cleanupTestCase.
void TestDomainEventInteractionHandler::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    QVERIFY(openSampleDictionary());
    QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc")));
    QVERIFY(m_translator.load(QStringLiteral("lang.en_GB"), QStringLiteral(":/resources/translations/")));
    QCoreApplication::installTranslator(&m_translator);
    QmlRoot::setObject(&m_root);
    m_navigation = &NavigationManager::instance();

    ScreenModelFactory &factory = ScreenModelFactory::instance();
    factory.registerNodeModel(QStringLiteral("ServiceNotificationDataModel"),
                              [](INode *node) { return std::make_shared<ServiceModel>(node); });
    factory.registerNodeModel(QStringLiteral("LoadTestDataModel"),
                              [](INode *node) { return std::make_shared<LoadTestModel>(node); });
    factory.registerNodeModel(QStringLiteral("AutoFillingDataModel"),
                              [](INode *node) { return std::make_shared<FillingModel>(node); });
    // The service arguments are ignored. Only the datapoint and the manual flag reach the probe
    // wizard.
    factory.registerGasCalibrationWizard([](IGasCalibrationService *, IProgressState *, IMetaDataPoint *dataPoint,
                                            IWaterPressureService *, bool manual) {
        return std::make_shared<WizardModel>(dataPoint, manual);
    });
    // Wraps an EnumEditorModel in an EnumParameterScreen. The dynamic_cast yields null when the
    // datapoint given is not an enum.
    EditorFactory::instance().registerEditor(
        QStringLiteral("EnumInputDataModel"),
        [](IMetaDataPoint *dataPoint, const QString &title, const QString &description) {
            return tavrino::make_unique<Screen>(
                std::make_shared<EnumEditorModel>(dynamic_cast<IMetaDataPointEnum *>(dataPoint), title, description),
                QStringLiteral("EnumParameterScreen"));
        });
}

// The bench is set up before the aggregator reset and before datapoints are built from the
// dictionary. The node then lists each datapoint under sub-index 0. A fresh handler and a base
// MainScreen shown at priority 10 give every test one screen to start from. The root is cleared
// last, so calls made while showing MainScreen never appear in notifications().
void TestDomainEventInteractionHandler::init()
{
    m_bench.setUp();
    HMIEventAggregator::resetForTesting();
    m_fillState = m_bench.makeFromDictionary<MetaDataPointEnum, ObdMetaDataPointEnum>(AutoFillingState);
    m_gasType = m_bench.makeFromDictionary<MetaDataPointEnum, ObdMetaDataPointEnum>(GasType);
    m_flowTemperature = m_bench.makeFromDictionary<MetaDataPointNumeric, ObdMetaDataPointNumeric>(FlowTemperature);
    QVERIFY(m_fillState && m_gasType && m_flowTemperature);
    m_node.dataPoints = {{AutoFillingState * 256, m_fillState.get()},
                         {GasType * 256, m_gasType.get()},
                         {FlowTemperature * 256, m_flowTemperature.get()}};
    m_handler = std::make_unique<DomainEventInteractionHandler>(m_navigation);
    m_base = std::make_shared<ProbeModel>();
    QVERIFY(m_navigation->showScreen(tavrino::make_unique<Screen>(m_base, QStringLiteral("MainScreen")),
                                     NavigationRequest(10, nullptr)));
    m_root.clear();
}

// Order matters here. The handler goes first, then the screens are cleared, and pending events and
// deferred deletes are flushed so the screen objects are destroyed. Only then are the base model
// and datapoints released and the bench torn down.
void TestDomainEventInteractionHandler::cleanup()
{
    m_handler.reset();
    m_navigation->clearScreens();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_base.reset();
    m_node.dataPoints.clear();
    m_fillState.reset();
    m_gasType.reset();
    m_flowTemperature.reset();
    HMIEventAggregator::resetForTesting();
    m_bench.tearDown();
}

void TestDomainEventInteractionHandler::cleanupTestCase()
{
    EditorFactory::instance().resetForTesting();
    ScreenModelFactory::instance().resetForTesting();
    QCoreApplication::removeTranslator(&m_translator);
    closeSampleDictionary();
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

// The event is queued to the aggregator, which delivers it to its listeners when its posted events
// are sent. The handler's queued meta-calls then run, so the screen changes are done before post
// returns.
void TestDomainEventInteractionHandler::post(HMIEvent *event)
{
    HMIEventAggregator::postEvent(event, 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    // Screens change on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(m_handler.get(), QEvent::MetaCall);
}

// Null when no screen is shown or its model is not a ProbeModel.
ProbeModel *TestDomainEventInteractionHandler::top() const
{
    Screen *screen = m_navigation->currentScreen();
    return screen ? dynamic_cast<ProbeModel *>(screen->dataModel().get()) : nullptr;
}

// Keeps only notification calls, dropping others such as loadPage.
QStringList TestDomainEventInteractionHandler::notifications() const
{
    return m_root.log().filter(QStringLiteral("setNotificationText"));
}

void TestDomainEventInteractionHandler::configurationChangesReturnOnceAfterAGrowingGrace()
{
    LogCapture log;
    QTimer *timer = graceTimer();
    QVERIFY(timer && timer->isSingleShot());
    QSignalSpy fired(timer, &QTimer::timeout);
    QList<int> intervals;
    for (int i = 0; i < 3; ++i) {
        post(new SystemConfigurationChangeEvent());
        QVERIFY(timer->isActive());
        intervals << timer->interval();
    }
    QCOMPARE(intervals, QList<int>({50, 62, 77}));
    QCOMPARE(m_handler->graceInterval(), 96);
    QVERIFY(log.contains(QStringLiteral("Grace interval = 62")));

    // Waits in real time, up to 2 s, for the 77 ms timer. The count of one shows the earlier
    // restarts replaced the timer rather than stacking.
    QVERIFY(fired.wait(2000));
    QCOMPARE(fired.count(), 1);
    QCOMPARE(notifications(),
             QStringList({"setNotificationText 1 The installation changed: returning to Home 10000"}));
    QVERIFY(m_root.log().contains(QStringLiteral("loadPage qrc:/qml/ConnectToBusScreen.qml")));
    QCOMPARE(m_navigation->screenCount(), 1);
    QCOMPARE(m_handler->graceInterval(), 50);

    // After the timer has fired, the next change starts again from 50 ms.
    post(new SystemConfigurationChangeEvent());
    QCOMPARE(timer->interval(), 50);
}

// 120 direct calls to the handler. The grace must never shrink and the timer interval must stay
// positive. Growing by 1.25 from 50 reaches the int limit after about 79 steps, so the loop shows
// growth stops near the limit and never wraps to a negative value.
void TestDomainEventInteractionHandler::graceStopsGrowingBeforeItOverflows()
{
    int previous = m_handler->graceInterval();
    for (int i = 0; i < 120; ++i) {
        m_handler->handleConfigurationChanged(nullptr, ConfigurationChangeType::Added);
        QVERIFY2(m_handler->graceInterval() >= previous, qPrintable(QString::number(i)));
        QVERIFY(graceTimer()->interval() > 0);
        previous = m_handler->graceInterval();
    }
    QVERIFY(previous > std::numeric_limits<int>::max() / 1.25);
    // Stopped, so this timer cannot fire during a later test.
    graceTimer()->stop();
}

// Events posted inside the takeStartingPoint callback reach every listener before it returns: the
// other recorder counts 3 straight away. They start no grace timer. Flushing the loop afterwards
// delivers no further copies, and the grace stays at its initial value.
void TestDomainEventInteractionHandler::theFirstStructureSendsNobodyBack()
{
    EventRecorder others;
    HMIEventAggregator::addListener(&others);
    m_handler->takeStartingPoint([] {
        for (int i = 0; i < 3; ++i)
            HMIEventAggregator::postEvent(new SystemConfigurationChangeEvent(), 0);
    });
    // Every listener had them before the start-up went on; none is left for
    // the event loop, and no return to the connect-to-bus screen waits.
    QCOMPARE(others.count(SystemConfigurationChangeEvent::eventType()), 3);
    QVERIFY(!graceTimer()->isActive());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(others.count(SystemConfigurationChangeEvent::eventType()), 3);
    QVERIFY(!graceTimer()->isActive());
    QCOMPARE(m_handler->graceInterval(), DomainEventInteractionHandler::InitialGraceIntervalMs);

    // A change discovered later still returns, after its grace.
    post(new SystemConfigurationChangeEvent());
    QVERIFY(graceTimer()->isActive());
    QCOMPARE(graceTimer()->interval(), 50);
    graceTimer()->stop();
    HMIEventAggregator::removeListener(&others);
}

// An event with state 0, or with no node, opens nothing. State 1 with a node asks the base to be
// covered at priority 8, pushes MultipleListViews with a ServiceModel for that node, and shows one
// notification.
void TestDomainEventInteractionHandler::serviceNotification()
{
    post(new ServiceNotificationChangeEvent(&m_node, 0));
    post(new ServiceNotificationChangeEvent(nullptr, 1));
    QCOMPARE(m_navigation->screenCount(), 1);

    post(new ServiceNotificationChangeEvent(&m_node, 1));
    QCOMPARE(m_base->requests, (QList<QPair<int, INode *>>{{8, &m_node}}));
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("MultipleListViews"));
    QVERIFY(dynamic_cast<ServiceModel *>(top()));
    QCOMPARE(top()->node, static_cast<INode *>(&m_node));
    QCOMPARE(notifications(),
             QStringList({"setNotificationText 1 A device asks for service: showing its service notification -1"}));
}

// A second event while the service screen is on top re-enters that screen (entries 2) without
// pushing another screen or showing a notification.
void TestDomainEventInteractionHandler::serviceNotificationOnItsOwnScreenRefreshes()
{
    post(new ServiceNotificationChangeEvent(&m_node, 1));
    ProbeModel *shown = top();
    QCOMPARE(shown->entries, 1);
    m_root.clear();
    post(new ServiceNotificationChangeEvent(&m_node, 1));
    QCOMPARE(top(), shown);
    QCOMPARE(shown->entries, 2);
    QCOMPARE(m_navigation->screenCount(), 2);
    QVERIFY(notifications().isEmpty());
}

void TestDomainEventInteractionHandler::loadTestIsPushedEvenWhenShown_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("1") << 1;
    QTest::newRow("255") << 255;
}

// Mode 0 opens nothing, while modes 1 and 255 both count as active. Unlike the service case, a
// repeat pushes a second load-test screen (count 3) and repeats the notification. The base sees
// only the first request, at priority 9, because the second covers the load-test screen.
void TestDomainEventInteractionHandler::loadTestIsPushedEvenWhenShown()
{
    QFETCH(int, mode);
    post(new LoadTestModeChangeEvent(&m_node, 0));
    QCOMPARE(m_navigation->screenCount(), 1);

    post(new LoadTestModeChangeEvent(&m_node, uint8_t(mode)));
    post(new LoadTestModeChangeEvent(&m_node, uint8_t(mode)));
    QCOMPARE(m_navigation->screenCount(), 3);
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("LoadTestMenuScreen"));
    QCOMPARE(m_base->requests, (QList<QPair<int, INode *>>{{9, &m_node}}));
    QCOMPARE(top()->node, static_cast<INode *>(&m_node));
    const QString warning = QStringLiteral("setNotificationText 1 A load test is active: showing the load test -1");
    QCOMPARE(notifications(), QStringList({warning, warning}));
}

// With no screen shown, a load-test event pushes nothing.
void TestDomainEventInteractionHandler::loadTestNeedsACurrentScreen()
{
    m_navigation->clearScreens();
    post(new LoadTestModeChangeEvent(&m_node, 1));
    QCOMPARE(m_navigation->screenCount(), 0);
}

// A null array marks the row where reading the fill state fails. listed false removes the
// datapoint from the node.
void TestDomainEventInteractionHandler::autoFillingPriorityFollowsTheFillState_data()
{
    QTest::addColumn<QByteArray>("state"); // null: unreadable
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("priority");
    QTest::newRow("filling") << QByteArray("\x02", 1) << true << 6;
    QTest::newRow("pending") << QByteArray("\x03", 1) << true << 7;
    QTest::newRow("needed") << QByteArray("\x01", 1) << true << 5;
    QTest::newRow("unreadable") << QByteArray() << true << 5;
    QTest::newRow("missing") << QByteArray("\x02", 1) << false << 5;
}

// The priority follows the fill state: the "filling" row gives 6, "pending" gives 7 and "needed"
// gives 5. An unreadable state or a datapoint missing from the node falls back to 5. No posted
// events are processed here, so the screen must already be shown when emit returns.
void TestDomainEventInteractionHandler::autoFillingPriorityFollowsTheFillState()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, listed);
    QFETCH(int, priority);
    if (state.isNull())
        m_bench.bus.failReadsOf(Line, NodeId, AutoFillingState, 0);
    else
        m_bench.bus.setValue(Line, NodeId, AutoFillingState, 0, state);
    if (!listed)
        m_node.dataPoints.remove(AutoFillingState * 256);

    emit ApplianceState::instance().detectedAutoFilling(&m_node);
    QCOMPARE(m_base->requests, (QList<QPair<int, INode *>>{{priority, &m_node}}));
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("WaterPressureFillingScreen"));
    QCOMPARE(top()->node, static_cast<INode *>(&m_node));
    QCOMPARE(notifications(),
             QStringList({"setNotificationText 1 The installation needs filling: showing auto filling -1"}));
}

// A null node opens nothing. A second signal for the same node, with its screen on top, re-enters
// that screen instead of pushing another one, and shows no notification.
void TestDomainEventInteractionHandler::autoFillingOnItsOwnScreenRefreshes()
{
    emit ApplianceState::instance().detectedAutoFilling(nullptr);
    QCOMPARE(m_navigation->screenCount(), 1);
    emit ApplianceState::instance().detectedAutoFilling(&m_node);
    m_root.clear();
    emit ApplianceState::instance().detectedAutoFilling(&m_node);
    QCOMPARE(m_navigation->screenCount(), 2);
    QCOMPARE(top()->entries, 2);
    QVERIFY(notifications().isEmpty());
}

// Calibration event types 1, 2 and 9 to 12 open the wizard. The other listed types, including 0
// and 255, do not.
void TestDomainEventInteractionHandler::calibrationOpensTheWizardOnce_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("opens");
    for (int type : {1, 2, 9, 10, 11, 12})
        QTest::addRow("%d", type) << type << true;
    for (int type : {0, 3, 4, 5, 6, 7, 8, 13, 255})
        QTest::addRow("%d", type) << type << false;
}

// A null node opens nothing. An opening type shows BackgroundOnlyScreen with a non-manual wizard
// on the flow-temperature datapoint, requested at priority 10 with no node and without a
// notification. Once a step screen covers the wizard, a further event pushes nothing, so the
// handler looks past the top screen.
void TestDomainEventInteractionHandler::calibrationOpensTheWizardOnce()
{
    QFETCH(int, eventType);
    QFETCH(bool, opens);
    post(new ApplianceTessavanCalibrationEvent(nullptr, eventType, 0));
    QCOMPARE(m_navigation->screenCount(), 1);

    post(new ApplianceTessavanCalibrationEvent(&m_node, eventType, 12.5));
    QCOMPARE(m_navigation->screenCount(), opens ? 2 : 1);
    if (!opens)
        return;
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("BackgroundOnlyScreen"));
    QCOMPARE(m_base->requests, (QList<QPair<int, INode *>>{{10, nullptr}}));
    auto *wizard = dynamic_cast<WizardModel *>(top());
    QVERIFY(wizard);
    QVERIFY(!wizard->manual);
    QCOMPARE(wizard->dataPoint, static_cast<IMetaDataPoint *>(m_flowTemperature.get()));
    QVERIFY(notifications().isEmpty());

    // Covered by one of its own steps, the wizard is still on the stack.
    QVERIFY(m_navigation->showScreen(tavrino::make_unique<Screen>(std::make_shared<ProbeModel>(),
                                                                  QStringLiteral("ProgressScreen")),
                                     NavigationRequest(10, nullptr)));
    post(new ApplianceTessavanCalibrationEvent(&m_node, eventType, 12.5));
    QCOMPARE(m_navigation->screenCount(), 3);
}

void TestDomainEventInteractionHandler::gasTypeSelectionOpensTheGasTypeEditor_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("opens");
    QTest::newRow("selection asked") << 1 << true << true;
    QTest::newRow("other step") << 2 << true << false;
    QTest::newRow("no gas type") << 1 << false << false;
}

// Only step 1 with the gas-type datapoint listed opens EnumParameterScreen, requested at priority
// 10. The editor gets the gas-type datapoint with an empty title and description. A repeated event
// does not push a second editor.
void TestDomainEventInteractionHandler::gasTypeSelectionOpensTheGasTypeEditor()
{
    QFETCH(int, eventType);
    QFETCH(bool, listed);
    QFETCH(bool, opens);
    if (!listed)
        m_node.dataPoints.remove(GasType * 256);
    post(new ApplianceTessavanGasTypeSelectionEvent(&m_node, eventType, 2));
    QCOMPARE(m_navigation->screenCount(), opens ? 2 : 1);
    if (!opens)
        return;
    QCOMPARE(m_navigation->currentScreen()->qmlName(), QStringLiteral("EnumParameterScreen"));
    QCOMPARE(m_base->requests, (QList<QPair<int, INode *>>{{10, nullptr}}));
    auto *editor = dynamic_cast<EnumEditorModel *>(top());
    QVERIFY(editor);
    QCOMPARE(editor->dataPoint, static_cast<IMetaDataPointEnum *>(m_gasType.get()));
    QVERIFY(editor->givenTitle.isEmpty() && editor->givenDescription.isEmpty());

    post(new ApplianceTessavanGasTypeSelectionEvent(&m_node, eventType, 2));
    QCOMPARE(m_navigation->screenCount(), 2);
}

// The handler is recreated after the recorder joins. The recorder still receives all three events
// in order, so the handler passes each one on after acting. The stack holds the base, the service
// screen and the wizard, and the configuration change has not yet returned home.
void TestDomainEventInteractionHandler::eventsPassOn()
{
    EventRecorder later;
    HMIEventAggregator::addListener(&later); // offered events after the handler
    m_handler = std::make_unique<DomainEventInteractionHandler>(m_navigation);
    post(new ServiceNotificationChangeEvent(&m_node, 1));
    post(new ApplianceTessavanCalibrationEvent(&m_node, 1, 0));
    post(new SystemConfigurationChangeEvent());
    QCOMPARE(later.types(), QList<int>({ServiceNotificationChangeEvent::eventType(),
                                        ApplianceTessavanCalibrationEvent::eventType(),
                                        SystemConfigurationChangeEvent::eventType()}));
    QCOMPARE(m_navigation->screenCount(), 3);
    HMIEventAggregator::removeListener(&later);
}

TAVRINO_TEST_MAIN(TestDomainEventInteractionHandler)
#include "tst_domaineventinteractionhandler.moc"
