/*
 * Checks the DataModel base through a small subclass that counts refreshes and back re-entries.
 * The tests cover how screen entry and exit arm the update timer, the model's lifecycle states,
 * setters that emit only on a real change, and ownership and deferred deletion of menu rows. They
 * also cover the user-attention heartbeat sent through HMIEventAggregator, notifications passed to
 * the QML root, and isSameAs. Before each test, init resets the aggregator, attaches an
 * EventRecorder and installs a RecordingQmlRoot, so each test sees only its own events and root
 * calls. Timer slots are invoked by name through tick, so no test waits for real time.
 */
#include "app/datamodel.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "eventrecorder.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/userattentionevent.h"
#include "recordingqmlroot.h"
#include "deferreddeletes.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts its refreshes and its re-entries; refreshes every 1000 ms.
class CountingModel : public DataModel
{
    Q_OBJECT
public:
    // With periodic false, periodicUpdateEnabled stays off, and noPeriodicUpdateNoTimer checks
    // that entering the screen then arms no update timer.
    explicit CountingModel(bool periodic = true)
        : DataModel(QStringLiteral("Counting"), QStringLiteral("Counts"))
    {
        periodicUpdateEnabled = periodic;
        // After the first 500 ms refresh, refreshFirstAfter500msThenEveryInterval expects the
        // update timer to re-arm with this 1000 ms value.
        updateInterval = 1000;
    }
    void updateModelContent() override { ++refreshes; }
    void onBackReEntry() override { ++backReEntries; }
    using DataModel::deleteMenuItems;

    int refreshes = 0;
    int backReEntries = 0;
};

class OtherModel : public DataModel
{
    Q_OBJECT
public:
    OtherModel() : DataModel(QString(), QString()) {}
};

// Looks only among the model's direct children, matching by object name, and returns null when no
// timer has that name. Callers dereference the result without checking, so the names given must
// exist on the model.
QTimer *timer(QObject &model, const char *name)
{
    return model.findChild<QTimer *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Runs a slot by name through the meta-object, so timer-driven code runs at once. A missing slot
// records a failure, but QVERIFY returns only from this helper, so the caller goes on.
void tick(QObject &model, const char *slot)
{
    QVERIFY(QMetaObject::invokeMethod(&model, slot));
}

} // namespace

class TestDataModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheInformationIcon();
    void refreshFirstAfter500msThenEveryInterval_data();
    void refreshFirstAfter500msThenEveryInterval();
    void tickOutsideActiveRunsNothing();
    void noPeriodicUpdateNoTimer();
    void confirmReEntryRunsBackReEntry();
    void settersEmitOnlyOnChange();
    void replacedRowsGoAfterTheNewListIsPublished();
    void destructorDeletesListedRows();
    void userAttentionHeartbeat();
    void leavingStopsUserAttentionSilently();
    void notificationCallsTheRootAndWaits();
    void publishPropertiesSetsTheStatusBarTitle();
    void sameKindOfModel();

private:
    QList<bool> attentionEvents() const;

    EventRecorder m_hub;
    RecordingQmlRoot m_root;
};

// The reset comes before addListener, so listeners left over from earlier tests are dropped and
// only this fixture's recorder remains. Clearing both recorders keeps earlier tests' events and
// calls out of this test's checks.
void TestDataModel::init()
{
    HMIEventAggregator::resetForTesting();
    HMIEventAggregator::addListener(&m_hub);
    m_hub.clear();
    m_root.clear();
    QmlRoot::setObject(&m_root);
}

// Detaches the recorder and the root, so nothing outside this test object keeps pointers into the
// fixture between test functions.
void TestDataModel::cleanup()
{
    HMIEventAggregator::removeListener(&m_hub);
    QmlRoot::setObject(nullptr);
}

// Walks every recorded event in arrival order. Only those whose dynamic_cast to UserAttentionEvent
// succeeds add their flag, and all other event types are skipped.
QList<bool> TestDataModel::attentionEvents() const
{
    QList<bool> values;
    for (const std::unique_ptr<HMIEvent> &event : m_hub.events()) {
        if (const auto *attention = dynamic_cast<const UserAttentionEvent *>(event.get()))
            values << attention->isUserAttentionNeeded();
    }
    return values;
}

void TestDataModel::startsWithTheInformationIcon()
{
    CountingModel model;
    QCOMPARE(model.descriptionIcon(), QStringLiteral("qrc:/resources/images/unselected/Information.png"));
    QCOMPARE(model.state(), DataModelState::New);
    QCOMPARE(model.currentIndex(), 0);
    // The update timer exists from construction but starts only on a screen entry, so it is idle
    // in the New state.
    QVERIFY(!timer(model, "updateTimer")->isActive());
}

void TestDataModel::refreshFirstAfter500msThenEveryInterval_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("entered") << QStringLiteral("screenEntered");
    QTest::newRow("back re-entered") << QStringLiteral("screenBackReEntered");
    QTest::newRow("confirm re-entered") << QStringLiteral("screenConfirmReEntered");
}

// Runs once for each of the three entry paths in the data table. Each path must make the model
// Active and arm the single-shot update timer at 500 ms. After the first refresh the timer re-arms
// at updateInterval (1000). After an exit, entering again restarts at 500 ms.
void TestDataModel::refreshFirstAfter500msThenEveryInterval()
{
    QFETCH(QString, entry);
    CountingModel model;
    QTimer *update = timer(model, "updateTimer");
    QVERIFY(update->isSingleShot());

    const auto enter = [&] {
        if (entry == QLatin1String("screenEntered"))
            model.screenEntered();
        else if (entry == QLatin1String("screenBackReEntered"))
            model.screenBackReEntered();
        else
            model.screenConfirmReEntered();
    };
    enter();
    QCOMPARE(model.state(), DataModelState::Active);
    QVERIFY(update->isActive());
    QCOMPARE(update->interval(), 500);

    // The timer is single-shot, so isActive after this call shows that each refresh re-arms the
    // timer itself.
    tick(model, "updateBaseModelContent");
    QCOMPARE(model.refreshes, 1);
    QVERIFY(update->isActive());
    QCOMPARE(update->interval(), 1000);
    tick(model, "updateBaseModelContent");
    QCOMPARE(model.refreshes, 2);

    // Covered and shown again: 500 ms once more, not the interval.
    model.screenExited();
    QVERIFY(!update->isActive());
    enter();
    QCOMPARE(update->interval(), 500);
}

// The refresh slot is called in the New, Exited and Finished states, and the count stays 0. So
// updateBaseModelContent refreshes only while the model is Active, and it never re-arms the timer
// outside that state.
void TestDataModel::tickOutsideActiveRunsNothing()
{
    CountingModel model;
    QTimer *update = timer(model, "updateTimer");
    tick(model, "updateBaseModelContent"); // New
    model.screenEntered();
    model.screenExited();
    tick(model, "updateBaseModelContent"); // Exited
    model.screenFinished();
    tick(model, "updateBaseModelContent"); // Finished
    QCOMPARE(model.refreshes, 0);
    QVERIFY(!update->isActive());
    QCOMPARE(model.state(), DataModelState::Finished);
}

void TestDataModel::noPeriodicUpdateNoTimer()
{
    CountingModel model(false);
    model.screenEntered();
    QVERIFY(!timer(model, "updateTimer")->isActive());
    tick(model, "updateBaseModelContent");
    QVERIFY(!timer(model, "updateTimer")->isActive());
}

// A confirm re-entry also runs the onBackReEntry hook, exactly once.
void TestDataModel::confirmReEntryRunsBackReEntry()
{
    CountingModel model;
    model.screenConfirmReEntered();
    QCOMPARE(model.backReEntries, 1);
}

// Each setter is first given its current value: the title from the constructor, index 0 and the
// same row list in the same order. None of these emits. A new title or index emits once. Passing
// the same rows in a different order counts as a change.
void TestDataModel::settersEmitOnlyOnChange()
{
    CountingModel model;
    QSignalSpy titles(&model, &DataModel::titleChanged);
    model.setTitle(QStringLiteral("Counting"));
    QCOMPARE(titles.count(), 0);
    model.setTitle(QStringLiteral("Other"));
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("Other"));

    QSignalSpy indexes(&model, &DataModel::currentIndexChanged);
    model.setCurrentIndex(0);
    model.setCurrentIndex(4);
    model.setCurrentIndex(4);
    QCOMPARE(indexes.count(), 1);

    auto *a = new QObject;
    auto *b = new QObject;
    model.setMenuItems({a, b});
    // The spy is created after the first setMenuItems, so only the later calls are counted.
    QSignalSpy rows(&model, &DataModel::menuItemsChanged);
    QList<QObject *> sameRows;
    sameRows << a << b;
    model.setMenuItems(sameRows);
    QCOMPARE(rows.count(), 0);
    model.setMenuItems({b, a});
    QCOMPARE(rows.count(), 1);
}

// Replacing the rows publishes the new list while the dropped row a is still alive. The model
// queues a for deferred deletion and re-parents new rows to itself. b, which stays listed, is
// kept. deleteMenuItems empties the list at once but also defers the deletions.
void TestDataModel::replacedRowsGoAfterTheNewListIsPublished()
{
    CountingModel model;
    QPointer<QObject> a = new QObject;
    QPointer<QObject> b = new QObject;
    QPointer<QObject> c = new QObject;
    model.setMenuItems({a, b});
    QCOMPARE(a->parent(), &model);

    bool replacedAliveWhenPublished = false;
    // guard is the context object of the connection and is declared after model, so it is
    // destroyed first and the lambda capturing locals is disconnected before the model goes away.
    QObject guard;
    connect(&model, &DataModel::menuItemsChanged, &guard, [&](const QList<QObject *> &rows) {
        replacedAliveWhenPublished = !a.isNull() && rows == QList<QObject *>({b, c});
    });
    model.setMenuItems({b, c});
    QVERIFY(replacedAliveWhenPublished);
    QCOMPARE(c->parent(), &model);
    QVERIFY(a); // still there until the event loop turns

    processDeferredDeletes();
    QVERIFY(a.isNull());
    QVERIFY(b);
    QVERIFY(c);

    model.deleteMenuItems();
    QVERIFY(model.menuItems().isEmpty());
    processDeferredDeletes();
    QVERIFY(b.isNull());
    QVERIFY(c.isNull());
}

// No deferred deletes are processed here, so the row must be deleted while the model is destroyed,
// not queued for later.
void TestDataModel::destructorDeletesListedRows()
{
    QPointer<QObject> row = new QObject;
    {
        CountingModel model;
        model.setMenuItems({row});
    }
    QVERIFY(row.isNull());
}

// Enabling sets the flag, starts a repeating 5000 ms timer and posts a true event. Each heartbeat
// posts true again, and disabling stops the timer and posts false. Events are posted through the
// aggregator, so processEvents is needed before the recorder sees them.
void TestDataModel::userAttentionHeartbeat()
{
    CountingModel model;
    model.screenEntered();
    QTimer *attention = timer(model, "userAttentionTimer");
    tick(model, "enableUserAttentionRequired");
    QVERIFY(model.isUserAttentionRequired());
    QVERIFY(attention->isActive());
    QCOMPARE(attention->interval(), 5000);
    QVERIFY(!attention->isSingleShot());
    QCoreApplication::processEvents();
    QCOMPARE(attentionEvents(), QList<bool>({true}));

    tick(model, "sendUserAttentionEvent"); // the 5000 ms heartbeat
    QCoreApplication::processEvents();
    QCOMPARE(attentionEvents(), QList<bool>({true, true}));

    tick(model, "disableUserAttentionRequired");
    QVERIFY(!attention->isActive());
    QCoreApplication::processEvents();
    QCOMPARE(attentionEvents(), QList<bool>({true, true, false}));
}

// Exiting the screen stops the attention timer without posting a false event, so only the first
// true is recorded. A later back re-entry does not restart the timer.
void TestDataModel::leavingStopsUserAttentionSilently()
{
    CountingModel model;
    model.screenEntered();
    tick(model, "enableUserAttentionRequired");
    model.screenExited();
    QVERIFY(!timer(model, "userAttentionTimer")->isActive());
    QCoreApplication::processEvents();
    QCOMPARE(attentionEvents(), QList<bool>({true}));
    // Re-entry does not restart it.
    model.screenBackReEntered();
    QVERIFY(!timer(model, "userAttentionTimer")->isActive());
}

// setNotificationText must block for at least 50 ms while running the event loop, and it must pass
// exactly one call to the root with every argument valid.
void TestDataModel::notificationCallsTheRootAndWaits()
{
    CountingModel model;
    bool eventLoopRan = false;
    // Queued before the call, this zero-delay timer can only fire if setNotificationText spins the
    // event loop.
    QTimer::singleShot(0, this, [&] { eventLoopRan = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    model.setNotificationText(2, QStringLiteral("Pressure low"), -1);
    QVERIFY(elapsed.elapsed() >= 50);
    QVERIFY(eventLoopRan);
    QCOMPARE(m_root.log(), QStringList({QStringLiteral("setNotificationText 2 Pressure low -1")}));
    for (const QVariant &argument : m_root.calls.at(0).arguments)
        QVERIFY(argument.isValid());
}

// publishProperties writes the model's title into the statusBarTitle context property of the
// viewer singleton's root context.
void TestDataModel::publishPropertiesSetsTheStatusBarTitle()
{
    CountingModel model;
    model.setTitle(QStringLiteral("Zone 1"));
    model.publishProperties();
    QCOMPARE(QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("statusBarTitle")),
             QVariant(QStringLiteral("Zone 1")));
}

// isSameAs holds only for two instances of the same class. It is false for a different subclass,
// for null, and between a base instance and a subclass in either direction.
void TestDataModel::sameKindOfModel()
{
    CountingModel model;
    auto another = std::make_shared<CountingModel>();
    auto base = std::make_shared<DataModel>(QString(), QString());
    auto other = std::make_shared<OtherModel>();
    QVERIFY(model.isSameAs(another));
    QVERIFY(!model.isSameAs(other));
    QVERIFY(!model.isSameAs(nullptr));
    // A base instance is not the same as a subclass instance, either way.
    QVERIFY(!base->isSameAs(another));
    QVERIFY(!model.isSameAs(base));
}

TAVRINO_TEST_MAIN(TestDataModel)
#include "tst_datamodel.moc"
