/*
 * Exercises the handler that turns node error reports into a current error, popups, notifications
 * and priority events on the event hub, along with the popup and configuration-number models it
 * opens. Each test starts from one main screen backed by BottomModel, a fresh handler and an
 * EventRecorder listening on HMIEventAggregator. Cleanup tears these down in reverse, emptying the
 * hub before the handler because the hub's last priority event points into it. Nodes and entries
 * are made on demand per id and kept in maps, so report() can change an entry and hand it straight
 * to the handler's eventFilter. postedPriorityEvents() flushes the hub and counts, so each count
 * covers only what came since the previous call.
 */
#include "app/activeerrordatamodel.h"
#include "app/activewatererrordatamodel.h"
#include "app/configurationnumberdatamodel.h"
#include "app/datamodel.h"
#include "app/erroreventhandler.h"
#include "app/languageloader.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "appliance/blockinterruptionsevent.h"
#include "appliance/errorpriorityevent.h"
#include "eventrecorder.h"
#include "fakenode.h"
#include "listednode.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "recordingqmlroot.h"
#include "system/errorentry.h"
#include "system/errorevent.h"
#include "system/functionunitmapper.h"
#include "system/ierrorstate.h"
#include "system/iwaterpressureservice.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// An error state that only counts the requests to announce its error again.
class CountingErrorState : public IErrorState
{
public:
    // Counts only; the reevaluation test reads refreshes to see whether the handler asked the node
    // to announce its error again.
    void refreshCurrentError() override { ++refreshes; }
    // No current error, no history and a reset that reports failure: the tests need only the
    // refresh count.
    ErrorEntry *getCurrentError() override { return nullptr; }
    QList<ErrorEntry *> getErrorHistory() override { return {}; }
    bool resetErrorHistory() override { return false; }
    int refreshes = 0;
};

// Pressure service with settable readings; gauge limits and maximum are fixed, so tests can
// compare them with constants such as 4.0 and 3.0.
class PressureService : public IWaterPressureService
{
public:
    double getCurrentWaterPressure(bool *ok) override { return answer(ok, current); }
    double getGaugeMinimumValue() override { return 0.5; }
    double getGaugeMaximumValue() override { return 4.0; }
    double getCurrentMinimumWaterPressure(bool *ok) override { return answer(ok, minimum); }
    double getOperationalWaterPressure(bool *ok) override { return answer(ok, operational); }
    double getCurrentMaximumWaterPressure() override { return 3.0; }

    // These defaults differ from what the water popup model shows before its first update (0.0
    // current and minimum, 2.0 operational), so a test can tell whether an update took them.
    double current = 1.4;
    double minimum = 1.0;
    double operational = 1.8;
    // When false, every reading reports failure through ok and returns 0.0; waterPopupPressures
    // uses this to check that a failed read keeps the shown value.
    bool readable = true;

private:
    // Writes into ok only when a pointer is given, so callers may pass null.
    double answer(bool *ok, double value)
    {
        if (ok)
            *ok = readable;
        return readable ? value : 0.0;
    }
};

// Ids from 128 on stand for the nodes of line 1, as addresses do.
class ErrorNode : public FakeNode
{
public:
    // Passes id >> 7 and id & 0x7F, so 129 gives 1 and 1 while 1 gives 0 and 1; the name keeps the
    // full id, e.g. "Device 129".
    explicit ErrorNode(uint8_t id)
        : FakeNode(id >> 7, id & 0x7F, QStringLiteral("Device %1").arg(id))
    {}
    // Each node owns its error state and pressure service, so both live exactly as long as the
    // node in m_nodes.
    IErrorState *getErrorState() override { return &errorState; }
    IWaterPressureService *getWaterPressureService() override { return &pressure; }

    CountingErrorState errorState;
    PressureService pressure;
};

// The screen under the popups: notes each request to cover it.
class BottomModel : public DataModel
{
    Q_OBJECT
public:
    BottomModel()
        : DataModel(QStringLiteral("Bottom"), QString())
    {}
    // Accepts every request and records its priority and node, so tests see which navigation
    // priority a popup asked for and for which node.
    bool confirmNavigationRequest(const NavigationRequest &request) override
    {
        requests << qMakePair(request.priority, request.node);
        return true;
    }
    QList<QPair<int, INode *>> requests;
};

} // namespace

class TestErrorEventHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void choosesTheCurrentError_data();
    void choosesTheCurrentError();
    void popupPriorityByErrorClass_data();
    void popupPriorityByErrorClass();
    void secondErrorRefreshesThePopupOnTop();
    void blockedInterruptionsHoldBackAllButLockouts();
    void missingConfigurationNumbersOpenTheirScreen();
    void suppressedErrorClearsTheCurrentOne();
    void nodesOfOneIdOnTwoLines();
    void newOccurrenceCountAloneChangesNothing();
    void waterPressureErrorOpensTheWaterPopup();
    void configurationChangeReevaluatesOnceAfterTheLast();
    void listensOnTheHub();
    void removedEntryLeavesNoDanglingPointer();
    void handledErrorIsNotAnnouncedAgain();
    void errorTextsFollowTheLanguage();

    void waterPopupPressures();
    void popupAcceptsCoveringByUrgency_data();
    void popupAcceptsCoveringByUrgency();
    void popupClosesWhenTheErrorGoes();
    void configurationNumbers();
    void configurationNumberDevices_data();
    void configurationNumberDevices();
    void configurationNumbersOfTheChosenDevice();

private:
    ErrorNode &node(uint8_t id);
    ErrorEntry *entryOf(uint8_t id);
    // The node's current error becomes (priority, group, code) and is
    // announced to the handler.
    void report(uint8_t id, int priority, int group = 1, int code = 10, int count = 1);
    void deliver(QEvent &event);
    // Priority events posted since the last call.
    int postedPriorityEvents();
    QString topPage() const;
    QStringList notifications() const;

    // Handed to JsonSettingsStore so the tests' settings land in a folder removed with the
    // fixture.
    QTemporaryDir m_settingsFolder;
    // Installed as the QML root; its log records calls such as setNotificationText, which
    // notifications() filters.
    RecordingQmlRoot m_root;
    // Singleton instance, not owned by the fixture.
    NavigationManager *m_navigation = nullptr;
    // Shared with the main screen that holds it; reset in cleanup only after the screens are
    // cleared.
    std::shared_ptr<BottomModel> m_bottom;
    std::unique_ptr<ErrorEventHandler> m_handler;
    std::unique_ptr<EventRecorder> m_recorder;
    // Keyed by id; entries in m_entries point at these nodes, which is why cleanup clears the
    // entries first.
    std::map<int, std::unique_ptr<ErrorNode>> m_nodes;
    std::map<int, std::unique_ptr<ErrorEntry>> m_entries;
};

void TestErrorEventHandler::initTestCase()
{
    // The sample dictionary supplies the error texts and the data point metadata, such as entry
    // 0x3018, that the tests read.
    QVERIFY(openSampleDictionary());
    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    // Makes m_root the QML root for the whole run; cleanupTestCase unsets it.
    QmlRoot::setObject(&m_root);
    m_navigation = &NavigationManager::instance();
}

void TestErrorEventHandler::init()
{
    m_bottom = std::make_shared<BottomModel>();
    // Each test starts with one screen at navigation priority 10, so a screen count of 2 means one
    // popup on top, and requests to cover the main screen reach BottomModel.
    QVERIFY(m_navigation->showScreen(tavrino::make_unique<Screen>(m_bottom, QStringLiteral("MainScreen")),
                                     NavigationRequest(10, nullptr)));
    // A new handler per test, so no current error carries over between tests.
    m_handler = std::make_unique<ErrorEventHandler>(m_navigation);
    m_recorder = std::make_unique<EventRecorder>();
    HMIEventAggregator::addListener(m_recorder.get());
    // Drops the calls logged while the main screen opened, so notifications() sees only what the
    // test triggers.
    m_root.clear();
}

void TestErrorEventHandler::cleanup()
{
    // Clearing the screens schedules their models for deletion; processing events and sending
    // DeferredDelete destroys them while the handler and nodes they may point to still exist.
    m_navigation->clearScreens();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HMIEventAggregator::removeListener(m_recorder.get());
    m_recorder.reset();
    // The hub's last priority event points into the handler.
    HMIEventAggregator::resetForTesting();
    // The handler goes before the entries and nodes it may refer to.
    m_handler.reset();
    m_bottom.reset();
    m_entries.clear();
    m_nodes.clear();
    // Nodes added to the mapper in a test are about to be freed, so the mapper is reset too.
    FunctionUnitMapper::resetForTesting();
}

void TestErrorEventHandler::cleanupTestCase()
{
    closeSampleDictionary();
    QmlRoot::setObject(nullptr);
}

// Creates the node for an id on first use and returns the same one afterwards, so &node(id) can be
// compared with pointers the handler holds.
ErrorNode &TestErrorEventHandler::node(uint8_t id)
{
    auto &slot = m_nodes[id];
    if (!slot)
        slot = std::make_unique<ErrorNode>(id);
    return *slot;
}

// Same lazy pattern; a new entry is tied to its node at once, so every reported entry has a node.
ErrorEntry *TestErrorEventHandler::entryOf(uint8_t id)
{
    auto &slot = m_entries[id];
    if (!slot) {
        slot = std::make_unique<ErrorEntry>();
        slot->setNode(&node(id));
    }
    return slot.get();
}

void TestErrorEventHandler::report(uint8_t id, int priority, int group, int code, int count)
{
    ErrorEntry *entry = entryOf(id);
    entry->setErrorPriority(priority);
    entry->setErrorGroup(group);
    entry->setErrorCode(code);
    entry->setOccurenceCount(count);
    // Handled synchronously through deliver(), so the results are visible as soon as report()
    // returns.
    ErrorEvent event(entry);
    deliver(event);
}

void TestErrorEventHandler::deliver(QEvent &event)
{
    // Calls eventFilter as if the hub had sent the event, and fails the test if the handler
    // consumes it: every event must pass on.
    QVERIFY(!m_handler->eventFilter(&HMIEventAggregator::instance(), &event));
}

int TestErrorEventHandler::postedPriorityEvents()
{
    // The handler posts priority events to the hub rather than sending them, so they reach the
    // recorder only once posted events are sent.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    const int count = m_recorder->count(ErrorPriorityEvent::eventType());
    // Clearing makes each call count only what arrived since the previous one.
    m_recorder->clear();
    return count;
}

QString TestErrorEventHandler::topPage() const
{
    const Screen *top = m_navigation->currentScreen();
    // Empty name when no screen is shown.
    return top ? top->qmlName() : QString();
}

QStringList TestErrorEventHandler::notifications() const
{
    // Each log line is one call with its arguments, e.g. "setNotificationText 1 <text> 5000"; the
    // filter keeps only notification calls.
    return m_root.log().filter(QStringLiteral("setNotificationText"));
}

// An error shown while another language is made active reads in that one,
// as the error history does.
void TestErrorEventHandler::errorTextsFollowTheLanguage()
{
    // Reloads the sample dictionary when the test ends, however it ends, so later tests read the
    // default texts again.
    const auto english = qScopeGuard([] { QVERIFY(loadSampleDictionary()); });
    report(1, 3, 2, 10);
    // 255 for priority, group and code is how the tests report a node without an error.
    report(2, 255, 255, 255);
    const ErrorEntry &current = m_handler->currentError();
    // The handler's entry is a reference that stays valid across the language change, so the spy
    // can watch it.
    QSignalSpy described(&current, &ErrorEntry::descriptionChanged);

    QVERIFY(ObjectDictionaryHelper::getInstance()->loadTranslation(dictionaryTranslation(QStringLiteral("de-DE"))));
    emit LanguageLoader::instance().hasChanged();
    QCOMPARE(current.shortName(), QStringLiteral("Wasserdruck niedrig"));
    QCOMPARE(current.description(), QStringLiteral("Der Wasserdruck der Anlage ist zu niedrig"));
    // Exactly one descriptionChanged for the switch.
    QCOMPARE(described.count(), 1);
    // So are the nodes' own entries; one without an error keeps its texts.
    QCOMPARE(entryOf(1)->description(), current.description());
    // Node 2's entry has no error, so its description stays empty.
    QCOMPARE(entryOf(2)->description(), QString());
}

void TestErrorEventHandler::choosesTheCurrentError_data()
{
    QTest::addColumn<QList<int>>("nodes");
    QTest::addColumn<QList<int>>("priorities");
    QTest::addColumn<int>("current");
    // Lower numbers are more urgent: priority 0 on node 9 beats 3 on node 5, even though node 5
    // reported first.
    QTest::newRow("lower priority wins") << QList<int>{5, 9} << QList<int>{3, 0} << 9;
    // On a tie the lower node id wins, here 4 over 7, whatever the order of reports.
    QTest::newRow("equal priority: lower node") << QList<int>{7, 4} << QList<int>{3, 3} << 4;
    // Priority 4 clears an error (see suppressedErrorClearsTheCurrentOne), so node 8 at priority 6
    // is chosen over node 2.
    QTest::newRow("suppressed priority is never chosen") << QList<int>{2, 8} << QList<int>{4, 6} << 8;
}

void TestErrorEventHandler::choosesTheCurrentError()
{
    QFETCH(QList<int>, nodes);
    QFETCH(QList<int>, priorities);
    QFETCH(int, current);
    for (int i = 0; i < nodes.size(); ++i)
        report(uint8_t(nodes.at(i)), priorities.at(i));
    QCOMPARE(m_handler->currentError().node(), &node(uint8_t(current)));
    // indexOf maps the expected node back to its priority, e.g. node 9 is at index 1, giving 0.
    QCOMPARE(m_handler->currentError().errorPriority(), priorities.at(nodes.indexOf(current)));
    // The hub keeps the handler's own entry for later listeners.
    auto *last = dynamic_cast<ErrorPriorityEvent *>(HMIEventAggregator::lastEvent(ErrorPriorityEvent::eventType()));
    QVERIFY(last);
    QCOMPARE(last->errorEntry(), &m_handler->currentError());
    // The event's text carries the chosen priority.
    QCOMPARE(last->toString(), QStringLiteral("HMIEvent, type=ErrorPriorityEvent, current_error_priority=%1")
                                   .arg(m_handler->currentError().errorPriority()));
    // One popup stacked on the main screen, however many errors were reported.
    QCOMPARE(m_navigation->screenCount(), 2);
}

void TestErrorEventHandler::nodesOfOneIdOnTwoLines()
{
    // Node 1 of line 1 reporting no error leaves the error of node 1 of
    // line 0 current.
    report(1, 3);
    report(129, 255, 255, 255);
    QCOMPARE(m_handler->currentError().node(), &node(1));
    QCOMPARE(m_handler->currentError().errorPriority(), 3);
    report(129, 0);
    QCOMPARE(m_handler->currentError().node(), &node(129));
}

void TestErrorEventHandler::popupPriorityByErrorClass_data()
{
    QTest::addColumn<int>("errorPriority");
    QTest::addColumn<int>("navigationPriority");
    // Error priority maps to the navigation priority the popup requests: 0 gives 1, 3 gives 2, 6
    // gives 3.
    QTest::newRow("lockout") << 0 << 1;
    QTest::newRow("blocking") << 3 << 2;
    QTest::newRow("attention") << 6 << 3;
}

void TestErrorEventHandler::popupPriorityByErrorClass()
{
    QFETCH(int, errorPriority);
    QFETCH(int, navigationPriority);
    report(6, errorPriority);
    QCOMPARE(topPage(), QStringLiteral("ErrorPopup"));
    QCOMPARE(m_bottom->requests.size(), 1);
    QCOMPARE(m_bottom->requests.first().first, navigationPriority);
    QCOMPARE(m_bottom->requests.first().second, &node(6));
    // The popup for an active error comes with one notification call, logged with its arguments 1
    // and 5000.
    QCOMPARE(notifications(), QStringList{"setNotificationText 1 " + qtTrId("ERROR_ACTIVE_NOTIFICATION") + " 5000"});
    // Exactly one priority event per newly chosen error.
    QCOMPARE(postedPriorityEvents(), 1);
}

void TestErrorEventHandler::secondErrorRefreshesThePopupOnTop()
{
    report(3, 6);
    QCOMPARE(topPage(), QStringLiteral("ErrorPopup"));
    const DataModel *popup = m_navigation->currentScreen()->dataModel().get();
    QCOMPARE(postedPriorityEvents(), 1);
    // Emptying the log lets the next check see whether the second error notifies again.
    m_root.clear();

    // A more urgent error reuses the popup on top: no new screen, no notification, yet one more
    // priority event.
    report(4, 0);
    QCOMPARE(m_navigation->screenCount(), 2);
    QCOMPARE(m_navigation->currentScreen()->dataModel().get(), popup);
    QVERIFY(m_root.log().isEmpty());
    QCOMPARE(postedPriorityEvents(), 1);
    QCOMPARE(m_handler->currentError().node(), &node(4));
    // The popup shows what the last event carries: the handler's entry.
    QCOMPARE(static_cast<const ActiveErrorDataModel *>(popup)->currentError(), &m_handler->currentError());
}

void TestErrorEventHandler::blockedInterruptionsHoldBackAllButLockouts()
{
    BlockInterruptionsEvent block(true);
    deliver(block);
    // While interruptions are blocked, a priority 3 error opens neither a popup nor a
    // notification.
    report(3, 3);
    QCOMPARE(m_navigation->screenCount(), 1);
    QVERIFY(notifications().isEmpty());
    // The rest of the installation learns of the error all the same.
    QCOMPARE(postedPriorityEvents(), 1);

    BlockInterruptionsEvent allow(false);
    // Lifting the block shows the held-back error at navigation priority 2, with its notification.
    deliver(allow);
    QCOMPARE(topPage(), QStringLiteral("ErrorPopup"));
    QCOMPARE(m_bottom->requests.value(0).first, 2);
    QCOMPARE(notifications().size(), 1);

    // A lockout interrupts even a wizard.
    m_navigation->goBack();
    // Deleting the closed popup now means the next popup is a fresh screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    deliver(block);
    // Priority 0 comes through despite the block, as BottomModel's second request at navigation
    // priority 1.
    report(5, 0);
    QCOMPARE(topPage(), QStringLiteral("ErrorPopup"));
    QCOMPARE(m_bottom->requests.value(1).first, 1);
}

void TestErrorEventHandler::missingConfigurationNumbersOpenTheirScreen()
{
    // Group 2, code 2 opens the configuration number screen instead of the error popup, at
    // navigation priority 4, with the reporting node selected.
    report(2, 3, 2, 2);
    QCOMPARE(topPage(), QStringLiteral("ConfigurationNumberScreen"));
    QCOMPARE(m_bottom->requests.size(), 1);
    QCOMPARE(m_bottom->requests.first().first, 4);
    QCOMPARE(m_bottom->requests.first().second, &node(2));
    auto *model = dynamic_cast<ConfigurationNumberDataModel *>(m_navigation->currentScreen()->dataModel().get());
    QVERIFY(model);
    QCOMPARE(model->selectedNode(), &node(2));
    QVERIFY(model->modelPreselected());
    // Its notification call ends in -1, where the popup's ends in 5000.
    QCOMPARE(notifications(), QStringList{"setNotificationText 1 " + qtTrId("ERROR_MISSING_CN_NUMBERS") + " -1"});
    // No priority event is posted for this error, yet it still becomes the current error.
    QCOMPARE(postedPriorityEvents(), 0);
    QCOMPARE(m_handler->currentError().errorCode(), 2);

    m_root.clear();
    // Reporting the same error again changes nothing: no second screen, notification or event.
    report(2, 3, 2, 2);
    QCOMPARE(m_navigation->screenCount(), 2);
    QVERIFY(m_root.log().isEmpty());
    QCOMPARE(postedPriorityEvents(), 0);
}

void TestErrorEventHandler::suppressedErrorClearsTheCurrentOne()
{
    report(3, 3);
    QCOMPARE(postedPriorityEvents(), 1);
    // Priority 4 on the same node clears it; the handler's entry then reads code 255 and priority
    // 7.
    report(3, 4);
    QCOMPARE(m_handler->currentError().errorCode(), 255);
    QCOMPARE(m_handler->currentError().errorPriority(), 7);
    // Nothing yet, because the event is posted, not sent.
    QCOMPARE(m_recorder->count(ErrorPriorityEvent::eventType()), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    const auto *cleared = m_recorder->last<ErrorPriorityEvent>(ErrorPriorityEvent::eventType());
    QVERIFY(cleared);
    QCOMPARE(cleared->errorEntry(), &m_handler->currentError());
    QCOMPARE(cleared->toString(), QStringLiteral("HMIEvent, type=ErrorPriorityEvent, current_error_priority=7"));
    // The recorder still holds that event; this call counts and clears it.
    QCOMPARE(postedPriorityEvents(), 1);

    // Already clear: no further event.
    report(3, 4);
    QCOMPARE(postedPriorityEvents(), 0);
}

void TestErrorEventHandler::newOccurrenceCountAloneChangesNothing()
{
    report(3, 3, 1, 10, 1);
    QCOMPARE(postedPriorityEvents(), 1);
    // Closes and deletes the popup, so any renewed popup would show as a second screen.
    m_navigation->goBack();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_root.clear();

    // Same priority, group and code with only a higher count is the same error: no event, no
    // popup, no notification.
    report(3, 3, 1, 10, 2);
    QCOMPARE(postedPriorityEvents(), 0);
    QCOMPARE(m_navigation->screenCount(), 1);
    QVERIFY(m_root.log().isEmpty());

    // Another code is another error.
    report(3, 3, 1, 11, 2);
    QCOMPARE(postedPriorityEvents(), 1);
    QCOMPARE(topPage(), QStringLiteral("ErrorPopup"));
}

void TestErrorEventHandler::waterPressureErrorOpensTheWaterPopup()
{
    // Group 2, code 6 picks the water popup.
    report(1, 3, 2, 6);
    QCOMPARE(topPage(), QStringLiteral("WaterErrorPopup"));
    auto *model = dynamic_cast<ActiveWaterErrorDataModel *>(m_navigation->currentScreen()->dataModel().get());
    QVERIFY(model);
    // The node's service gives the gauge.
    QCOMPARE(model->gaugeMaximumValue(), 4.0);
    // Opened by the handler, the model keeps blinking; only a model built with true forces it off,
    // as waterPopupPressures shows.
    QVERIFY(!model->forceBlinkingOff());
    QVERIFY(model->isWaterPressureError());
}

void TestErrorEventHandler::configurationChangeReevaluatesOnceAfterTheLast()
{
    // Found by object name, so the timer's name is part of what this test relies on.
    auto *timer = m_handler->findChild<QTimer *>(QStringLiteral("reevaluationTimer"));
    QVERIFY(timer);
    SystemConfigurationChangeEvent change(nullptr, ConfigurationChangeType::Added);
    deliver(change);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // A single-shot 5000 ms timer, so the reevaluation runs once after a change rather than once
    // per change.
    QCOMPARE(timer->interval(), 5000);

    // Without a current error there is nobody to ask.
    m_handler->reevaluateCurrentError();
    QCOMPARE(node(4).errorState.refreshes, 0);

    report(4, 3);
    deliver(change);
    QSignalSpy fired(timer, &QTimer::timeout);
    // start(0) fires at once instead of waiting 5000 ms; the reevaluation then asks node 4, the
    // current error's node, to refresh exactly once.
    timer->start(0);
    QVERIFY(fired.wait());
    QCOMPARE(node(4).errorState.refreshes, 1);
    QVERIFY(!timer->isActive());
}

void TestErrorEventHandler::listensOnTheHub()
{
    // A null entry and an entry without a node are both passed over; the current error stays the
    // cleared one with code 255.
    HMIEventAggregator::postEvent(new ErrorEvent(nullptr), 0);
    ErrorEntry orphan;
    orphan.setErrorPriority(0);
    orphan.setErrorCode(1);
    HMIEventAggregator::postEvent(new ErrorEvent(&orphan), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QCOMPARE(m_handler->currentError().errorCode(), 255);

    entryOf(8)->setErrorPriority(0);
    entryOf(8)->setErrorCode(1);
    entryOf(8)->setErrorGroup(1);
    // Posted rather than delivered, so the event reaches the handler only through the hub's event
    // queue.
    HMIEventAggregator::postEvent(new ErrorEvent(entryOf(8)), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QCOMPARE(m_handler->currentError().node(), &node(8));
    QCOMPARE(topPage(), QStringLiteral("ErrorPopup"));
}

void TestErrorEventHandler::removedEntryLeavesNoDanglingPointer()
{
    report(5, 0);
    QCOMPARE(m_handler->currentError().node(), &node(5));
    // The node's error state goes, and its entry with it.
    m_entries.erase(5);
    // The handler chooses again among the entries still present; node 7 reporting no error leaves
    // the cleared state.
    report(7, 7, 255, 255);
    QCOMPARE(m_handler->currentError().errorCode(), 255);
    report(7, 3);
    QCOMPARE(m_handler->currentError().node(), &node(7));
}

void TestErrorEventHandler::handledErrorIsNotAnnouncedAgain()
{
    const QDateTime when(QDate(2026, 12, 1), QTime(8, 30));
    ErrorEntry known;
    known.setTimestamp(when);
    known.setErrorPriority(3);
    known.setErrorGroup(1);
    known.setErrorCode(10);
    // A remembered error matches a later report with the same timestamp, priority, group and code:
    // that report becomes current but posts no event and opens no popup.
    m_handler->rememberHandledError(&known);

    entryOf(2)->setTimestamp(when);
    report(2, 3, 1, 10);
    QCOMPARE(postedPriorityEvents(), 0);
    QCOMPARE(m_navigation->screenCount(), 1);
    // It is still the current error.
    QCOMPARE(m_handler->currentError().node(), &node(2));

    // Ten later ones push the oldest out.
    for (int i = 1; i <= 10; ++i) {
        ErrorEntry later;
        later.setTimestamp(when.addSecs(i));
        m_handler->rememberHandledError(&later);
    }
    // Clearing and then reporting again counts as new: one event for the cleared state, one for
    // the error, and the popup opens.
    report(2, 7, 255, 255);
    report(2, 3, 1, 10);
    QCOMPARE(postedPriorityEvents(), 2);
    QCOMPARE(topPage(), QStringLiteral("ErrorPopup"));
}

void TestErrorEventHandler::waterPopupPressures()
{
    // With no service and true, the model shows fixed values that updateModelContent leaves as
    // they are.
    ActiveWaterErrorDataModel fixed(nullptr, true);
    QVERIFY(fixed.forceBlinkingOff());
    QCOMPARE(fixed.currentMinimumWaterPressure(), 0.8);
    QCOMPARE(fixed.operationalWaterPressure(), 2.0);
    QCOMPARE(fixed.currentMaximumWaterPressure(), 2.5);
    QCOMPARE(fixed.currentWaterPressure(), 0.0);
    fixed.updateModelContent();
    QCOMPARE(fixed.currentMinimumWaterPressure(), 0.8);

    PressureService service;
    // Gauge limits and maximum come from the service at once; current, minimum and operational
    // read 0.0, 0.0 and 2.0 until the first update.
    ActiveWaterErrorDataModel model(&service, false);
    QCOMPARE(model.gaugeMinimumValue(), 0.5);
    QCOMPARE(model.gaugeMaximumValue(), 4.0);
    QCOMPARE(model.currentMaximumWaterPressure(), 3.0);
    QCOMPARE(model.currentMinimumWaterPressure(), 0.0);
    QCOMPARE(model.operationalWaterPressure(), 2.0);
    QSignalSpy current(&model, &ActiveWaterErrorDataModel::currentWaterPressureChanged);
    model.updateModelContent();
    QCOMPARE(model.currentWaterPressure(), 1.4);
    QCOMPARE(model.currentMinimumWaterPressure(), 1.0);
    QCOMPARE(model.operationalWaterPressure(), 1.8);
    model.updateModelContent();
    // The second update reads the same 1.4, so the change signal fired only once.
    QCOMPARE(current.count(), 1);
    // A failed read keeps what is shown.
    service.readable = false;
    model.updateModelContent();
    QCOMPARE(model.currentWaterPressure(), 1.4);

    // It follows the appliance every second while shown.
    model.screenEntered();
    auto *timer = model.findChild<QTimer *>(QStringLiteral("updateTimer"), Qt::FindDirectChildrenOnly);
    QSignalSpy refreshed(timer, &QTimer::timeout);
    // start(0) sets the interval to 0; reading 1000 after it fires shows the timeout path restores
    // the one-second period.
    timer->start(0);
    QVERIFY(refreshed.wait());
    QCOMPARE(timer->interval(), 1000);
    model.screenExited();
}

void TestErrorEventHandler::popupAcceptsCoveringByUrgency_data()
{
    QTest::addColumn<int>("errorPriority"); // -1: no error yet
    QTest::addColumn<QList<int>>("accepted"); // of the requests 1..10
    QTest::newRow("no error") << -1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // A lockout popup lets only requests 1 to 4 and 10 cover it; a blocking one also allows 5 and
    // 8; an attention popup or one without an error allows all.
    QTest::newRow("lockout") << 0 << QList<int>{1, 2, 3, 4, 10};
    QTest::newRow("blocking") << 3 << QList<int>{1, 2, 3, 4, 5, 8, 10};
    QTest::newRow("attention") << 6 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void TestErrorEventHandler::popupAcceptsCoveringByUrgency()
{
    QFETCH(int, errorPriority);
    QFETCH(QList<int>, accepted);
    ActiveErrorDataModel popup(false);
    QCOMPARE(popup.title(), qtTrId("ERROR_INFO_TITLE"));
    ErrorEntry error;
    // Row -1 leaves the popup without any error set.
    if (errorPriority >= 0) {
        error.setErrorPriority(errorPriority);
        popup.setCurrentError(&error);
    }
    QList<int> result;
    for (int priority = 1; priority <= 10; ++priority) {
        if (popup.confirmNavigationRequest(NavigationRequest(priority, nullptr)))
            result << priority;
    }
    QCOMPARE(result, accepted);
}

void TestErrorEventHandler::popupClosesWhenTheErrorGoes()
{
    report(3, 3);
    auto *popup = dynamic_cast<ActiveErrorDataModel *>(m_navigation->currentScreen()->dataModel().get());
    QVERIFY(popup);
    QCOMPARE(popup->currentError(), &m_handler->currentError());
    QSignalSpy changed(popup, &ActiveErrorDataModel::currentErrorChanged);
    m_root.clear();

    report(3, 7, 255, 255);
    // The cleared event reaches the popup on the next turn.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    // No currentErrorChanged: the popup keeps pointing at the handler's entry, which changes in
    // place.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(notifications(), QStringList{"setNotificationText 1 " + qtTrId("ERROR_INVALIDATE_NOTIFICATION") + " 5000"});
    // The popup steps back on the next turn of the event loop.
    QTRY_COMPARE(m_navigation->screenCount(), 1);
}

void TestErrorEventHandler::configurationNumbers()
{
    ErrorEntry missing;
    missing.setErrorGroup(2);
    missing.setErrorCode(2);
    ConfigurationNumberDataModel model(nullptr);
    QCOMPARE(model.title(), qtTrId("CN_NUMBERS_TITLE"));
    // No event yet: leaving is allowed.
    QVERIFY(model.exitAllowed());
    // The model learns the current error from the ErrorPriorityEvent the hub delivers.
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&missing), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QCOMPARE(model.currentError(), &missing);
    m_root.clear();
    // Leaving is refused, with a notification, while the current error is group 2, code 2;
    // changing the same entry to code 3 allows it again, so the check reads the entry each time.
    QVERIFY(!model.exitAllowed());
    QCOMPARE(notifications(),
             QStringList{"setNotificationText 2 " + qtTrId("CN_NUMBERS_CANNOT_EXIT_NOTIFICATION") + " 5000"});
    missing.setErrorCode(3);
    QVERIFY(model.exitAllowed());

    // A later model is handed the last event at once.
    ConfigurationNumberDataModel later(nullptr);
    QCOMPARE(later.currentError(), &missing);

    // Without a device nothing is sent.
    m_root.clear();
    // Without a device the model reports the attempt and then the incorrect-numbers notice.
    model.setConfigurationNumbers(1, 255);
    QCOMPARE(notifications(),
             QStringList({"setNotificationText 1 " + qtTrId("CN_NUMBERS_SETTING_NOTIFICATION") + " 5000",
                          "setNotificationText 1 " + qtTrId("CN_NUMBERS_INCORRECT_NOTIFICATION") + " 5000"}));
}

void TestErrorEventHandler::configurationNumberDevices_data()
{
    QTest::addColumn<int>("deviceTypeHigh");
    QTest::addColumn<bool>("listed");
    // Values below 20 and 21 to 25 are listed; 20 and 26 upward are not.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("19") << 19 << true;
    QTest::newRow("20") << 20 << false;
    QTest::newRow("21") << 21 << true;
    QTest::newRow("25") << 25 << true;
    QTest::newRow("26") << 26 << false;
    QTest::newRow("200") << 200 << false;
}

void TestErrorEventHandler::configurationNumberDevices()
{
    QFETCH(int, deviceTypeHigh);
    QFETCH(bool, listed);
    node(1).deviceTypeHigh = uint8_t(deviceTypeHigh);
    // The model lists the mapper's nodes on screenEntered; cleanup resets the mapper afterwards.
    FunctionUnitMapper::instance()->addNode(&node(1));
    ConfigurationNumberDataModel model(nullptr);
    model.screenEntered();
    QCOMPARE(model.modelNames(), listed ? QStringList{"Device 1"} : QStringList());
    model.screenExited();
}

void TestErrorEventHandler::configurationNumbersOfTheChosenDevice()
{
    DataPointBench bench(0, 3);
    bench.setUp();
    ListedNode device(0, 3);
    device.displayName = QStringLiteral("Boiler");
    const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(0x3018, 0);
    QVERIFY(entry);
    // Data point 0x3018, subindex 0, stored in the node's map under 0x3018 * 256.
    std::unique_ptr<MetaDataPoint> number(createDerivedMetaDataPoint(&device, &bench.handler, entry, nullptr, 0));
    device.dataPoints.insert(0x3018 * 256, number.get());
    // The bytes 0x34 then 0x12 give CN1 = 0x12 and CN2 = 0x34: CN1 comes from the second byte.
    bench.bus.setValue(0, 3, 0x3018, 0, hex("3412"));
    FunctionUnitMapper::instance()->addNode(&device);

    ConfigurationNumberDataModel model(&device);
    QSignalSpy cn1(&model, &ConfigurationNumberDataModel::CN1Changed);
    // The numbers are read on entering the screen, firing CN1Changed once.
    model.screenEntered();
    QCOMPARE(model.CN1(), 0x12);
    QCOMPARE(model.CN2(), 0x34);
    QCOMPARE(cn1.count(), 1);
    // Boilers (device types 0 to 3) tell where to find the numbers.
    QCOMPARE(model.description(), qtTrId("CN_NUMBERS_LOCATE_BOILER_DESCRIPTION"));
    model.screenExited();
    // The data point is freed before the bench it reads through is torn down.
    number.reset();
    bench.tearDown();
}

TAVRINO_TEST_MAIN(TestErrorEventHandler)
#include "tst_erroreventhandler.moc"
