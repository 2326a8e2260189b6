/*
 * Checks HMIEventAggregator, a hub whose static calls post events to listeners through the Qt
 * event loop and keep the most recent HMIEvent of each type. postEvent queues the event for later
 * delivery and stores a clone; lastEvent and findLastEvent read that clone, and subscribe hands it
 * straight to a new listener. Listeners are offered an event newest first, and a listener that
 * consumes it hides it from the older ones. EventRecorder listeners record what reaches them, and
 * CountedEvent counts its instances so a case can see when the hub deletes a stored copy. cleanup
 * resets the hub after each case, so listeners and stored events do not leak into the next one.
 */
#include "eventrecorder.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/domainobject.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "foundation/userattentionevent.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Counts its live instances, so that a test can tell when the hub deletes one.
class CountedEvent : public HMIEvent
{
public:
    // Every instance gets its type from registeredEventType with the shared s_type;
    // typesAreRegisteredOncePerClass expects the same value for each instance.
    explicit CountedEvent(int value)
        : HMIEvent(registeredEventType(s_type))
        , value(value)
    {
        ++live;
    }
    // Copies count as live too, so the clones the hub makes show up in live.
    CountedEvent(const CountedEvent &other)
        : HMIEvent(other)
        , value(other.value)
    {
        ++live;
    }
    // live drops back to 0 once every instance, including the hub's copies, is deleted.
    ~CountedEvent() override { --live; }
    static int eventType() { return registeredEventType(s_type); }
    HMIEvent *clone() const override { return new CountedEvent(*this); }
    QString toString() const override { return QStringLiteral("HMIEvent, type=CountedEvent, value=%1").arg(value); }

    int value;
    static int live;

private:
    static int s_type;
};

int CountedEvent::live = 0;
int CountedEvent::s_type = 0;

} // namespace

// Needed so a QSharedPointer<HMIEvent> can be a column of texts_data.
Q_DECLARE_METATYPE(QSharedPointer<HMIEvent>)

class TestHMIEventAggregator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void texts_data();
    void texts();
    void typesAreRegisteredOncePerClass();
    void cloneCopiesFields();
    void bothEventsDeliveredLastOneKept();
    void lateSubscriberGetsLastEvent();
    void newestListenerFirstAndConsumes();
    void otherEventsPassUnstored();
    void listenersChangedWhileOffered();
};

void TestHMIEventAggregator::cleanup()
{
    // Clears listeners and stored events after each case; bothEventsDeliveredLastOneKept shows
    // that this deletes the stored copies.
    HMIEventAggregator::resetForTesting();
}

void TestHMIEventAggregator::texts_data()
{
    QTest::addColumn<QSharedPointer<HMIEvent>>("event");
    QTest::addColumn<QString>("text");
    // Updated prints as change_type=2 and the default as 0; the default brightness prints as 3 and
    // the default attention flag as 1.
    QTest::newRow("configuration change")
        << QSharedPointer<HMIEvent>(new SystemConfigurationChangeEvent(nullptr, ConfigurationChangeType::Updated))
        << "HMIEvent, type=SystemConfigurationChangeEvent, change_type=2";
    QTest::newRow("configuration change, defaults") << QSharedPointer<HMIEvent>(new SystemConfigurationChangeEvent)
                                                    << "HMIEvent, type=SystemConfigurationChangeEvent, change_type=0";
    QTest::newRow("brightness") << QSharedPointer<HMIEvent>(new DisplayBrightnessEvent(0))
                                << "HMIEvent, type=DisplayBrightnessEvent, brightness_state=0";
    QTest::newRow("brightness, default") << QSharedPointer<HMIEvent>(new DisplayBrightnessEvent)
                                         << "HMIEvent, type=DisplayBrightnessEvent, brightness_state=3";
    QTest::newRow("attention off") << QSharedPointer<HMIEvent>(new UserAttentionEvent(false))
                                   << "HMIEvent, type=UserAttentionEvent, user_attention_needed=0";
    QTest::newRow("attention, default") << QSharedPointer<HMIEvent>(new UserAttentionEvent)
                                        << "HMIEvent, type=UserAttentionEvent, user_attention_needed=1";
}

void TestHMIEventAggregator::texts()
{
    QFETCH(QSharedPointer<HMIEvent>, event);
    QFETCH(QString, text);
    QCOMPARE(event->toString(), text);

    // Posting writes the text to the debug output.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(text));
    // A clone is posted so the row's shared pointer keeps its own event; the test fails if posting
    // does not print the expected text.
    HMIEventAggregator::postEvent(event->clone(), 0);
}

void TestHMIEventAggregator::typesAreRegisteredOncePerClass()
{
    const DisplayBrightnessEvent first(0);
    QCOMPARE(int(first.type()), DisplayBrightnessEvent::eventType());
    // A second instance with another value still reports the class's one type.
    QCOMPARE(int(DisplayBrightnessEvent(2).type()), DisplayBrightnessEvent::eventType());

    const QSet<int> types = {DisplayBrightnessEvent::eventType(), UserAttentionEvent::eventType(),
                             SystemConfigurationChangeEvent::eventType(), CountedEvent::eventType()};
    // Four distinct values show that each class gets its own type, all in Qt's user event range.
    QCOMPARE(types.size(), 4);
    for (int type : types)
        QVERIFY(type >= QEvent::User && type <= QEvent::MaxUser);
}

void TestHMIEventAggregator::cloneCopiesFields()
{
    DomainObject node;
    const SystemConfigurationChangeEvent change(&node, ConfigurationChangeType::Deactivated);
    std::unique_ptr<HMIEvent> copy(change.clone());
    // The clone keeps its dynamic type, so the cast succeeds.
    auto *typed = dynamic_cast<SystemConfigurationChangeEvent *>(copy.get());
    QVERIFY(typed);
    QCOMPARE(int(typed->type()), SystemConfigurationChangeEvent::eventType());
    // The clone keeps the same domain object pointer rather than a copy of the node.
    QCOMPARE(typed->getDomainObject(), &node);
    QCOMPARE(typed->getChangeType(), ConfigurationChangeType::Deactivated);

    std::unique_ptr<HMIEvent> brightness(DisplayBrightnessEvent(2).clone());
    QCOMPARE(dynamic_cast<DisplayBrightnessEvent *>(brightness.get())->getBrightnessState(), 2);
    std::unique_ptr<HMIEvent> attention(UserAttentionEvent(false).clone());
    QCOMPARE(dynamic_cast<UserAttentionEvent *>(attention.get())->isUserAttentionNeeded(), false);
}

void TestHMIEventAggregator::bothEventsDeliveredLastOneKept()
{
    EventRecorder listener;
    HMIEventAggregator::addListener(&listener);
    const int type = CountedEvent::eventType();

    HMIEventAggregator::postEvent(new CountedEvent(1), 0);
    QCOMPARE(CountedEvent::live, 2); // the queued event and its stored copy
    HMIEventAggregator::postEvent(new CountedEvent(2), 0);
    // The first stored copy was replaced and deleted.
    QCOMPARE(CountedEvent::live, 3);
    QCOMPARE(static_cast<CountedEvent *>(HMIEventAggregator::lastEvent(type))->value, 2);
    // postEvent only queues, so nothing has reached the listener yet.
    QCOMPARE(listener.count(type), 0); // delivered later, by the event loop

    // QTRY_COMPARE runs the event loop until both arrive, and they come in the order posted.
    QTRY_COMPARE(listener.count(type), 2);
    QCOMPARE(listener.events().size(), size_t(2));
    QCOMPARE(static_cast<const CountedEvent *>(listener.events()[0].get())->value, 1);
    QCOMPARE(static_cast<const CountedEvent *>(listener.events()[1].get())->value, 2);
    // The static lastEvent and the instance's findLastEvent return the same stored event.
    QCOMPARE(HMIEventAggregator::lastEvent(type), HMIEventAggregator::instance().findLastEvent(type));
    QCOMPARE(static_cast<CountedEvent *>(HMIEventAggregator::lastEvent(type))->value, 2);

    HMIEventAggregator::removeListener(&listener);
    HMIEventAggregator::postEvent(new CountedEvent(3), 0);
    QCoreApplication::processEvents();
    // Event 3 is still posted and processed, but the removed listener gets nothing more.
    QCOMPARE(listener.count(type), 2);

    listener.clear();
    HMIEventAggregator::resetForTesting();
    // Once the recorder is cleared and the hub reset, no CountedEvent remains.
    QCOMPARE(CountedEvent::live, 0);
}

void TestHMIEventAggregator::lateSubscriberGetsLastEvent()
{
    HMIEventAggregator::postEvent(new DisplayBrightnessEvent(0), 0);
    // Delivered with no listener at all; the hub still stores it.
    QCoreApplication::processEvents();

    EventRecorder consuming(true);
    // subscribe returns true when the listener consumed the replayed event.
    QVERIFY(HMIEventAggregator::subscribe(&consuming, DisplayBrightnessEvent::eventType()));
    // Handed over inside subscribe, not through the queue.
    QCOMPARE(consuming.count(DisplayBrightnessEvent::eventType()), 1);
    QCOMPARE(consuming.last<DisplayBrightnessEvent>(DisplayBrightnessEvent::eventType())->getBrightnessState(), 0);
    // The stored event stays with the hub.
    QVERIFY(HMIEventAggregator::lastEvent(DisplayBrightnessEvent::eventType()));

    EventRecorder passing(false);
    // A listener that does not consume still gets the replay, but subscribe returns false.
    QVERIFY(!HMIEventAggregator::subscribe(&passing, DisplayBrightnessEvent::eventType()));
    QCOMPARE(passing.count(DisplayBrightnessEvent::eventType()), 1);

    EventRecorder attention;
    // No UserAttentionEvent is stored, so nothing is replayed and subscribe returns false.
    QVERIFY(!HMIEventAggregator::subscribe(&attention, UserAttentionEvent::eventType()));
    QVERIFY(attention.types().isEmpty());
    QVERIFY(!HMIEventAggregator::lastEvent(UserAttentionEvent::eventType()));
    // replayLastEvent also returns false when nothing is stored for the type.
    QVERIFY(!HMIEventAggregator::instance().replayLastEvent(&attention, UserAttentionEvent::eventType()));

    // Subscribed listeners get later events through the queue like any other.
    HMIEventAggregator::postEvent(new UserAttentionEvent(true), 0);
    QTRY_COMPARE(attention.count(UserAttentionEvent::eventType()), 1);
    // Removed before the stack-based recorders go out of scope.
    HMIEventAggregator::removeListener(&consuming);
    HMIEventAggregator::removeListener(&passing);
    HMIEventAggregator::removeListener(&attention);
}

void TestHMIEventAggregator::newestListenerFirstAndConsumes()
{
    QList<QString> order;
    EventRecorder older(false), newer(false);
    // The callbacks record the order in which each recorder is offered the event.
    older.setOnEvent([&](QEvent *) { order << "older"; });
    newer.setOnEvent([&](QEvent *) { order << "newer"; });
    HMIEventAggregator::addListener(&older);
    HMIEventAggregator::addListener(&newer);

    HMIEventAggregator::postEvent(new UserAttentionEvent(true), 0);
    // The recorder added last is offered the event first.
    QTRY_COMPARE(order, QList<QString>({"newer", "older"}));

    order.clear();
    // Once the newer recorder consumes, the older one is not offered the event.
    newer.setConsume(true);
    HMIEventAggregator::postEvent(new UserAttentionEvent(false), 0);
    QTRY_COMPARE(order, QList<QString>({"newer"}));
    // An extra pass of the event loop shows that the older recorder gets no late delivery.
    QCoreApplication::processEvents();
    QCOMPARE(order, QList<QString>({"newer"}));
    // The older recorder's one event is from the first post only.
    QCOMPARE(older.count(UserAttentionEvent::eventType()), 1);

    HMIEventAggregator::removeListener(&older);
    HMIEventAggregator::removeListener(&newer);
}

void TestHMIEventAggregator::otherEventsPassUnstored()
{
    EventRecorder listener;
    HMIEventAggregator::addListener(&listener);
    // A freshly registered type that is not any HMIEvent class.
    const int type = QEvent::registerEventType();
    HMIEventAggregator::postEvent(new QEvent(QEvent::Type(type)), 0);
    QTRY_COMPARE(listener.count(type), 1);
    // The plain QEvent is delivered but leaves no stored last event.
    QVERIFY(!HMIEventAggregator::lastEvent(type));
    HMIEventAggregator::removeListener(&listener);
}

// A listener that adds another while it handles an event (a screen opened from
// a handler subscribes) is offered that event once; one removed by an earlier
// listener is no longer offered it.
void TestHMIEventAggregator::listenersChangedWhileOffered()
{
    // Added in the order removed, adding, removing, so the newest, removing, is offered first and
    // takes removed out before its turn; adding then adds added, which must not get the event
    // already being offered.
    EventRecorder removed(false), added(false), adding(false), removing(false);
    removing.setOnEvent([&](QEvent *) { HMIEventAggregator::removeListener(&removed); });
    adding.setOnEvent([&](QEvent *) { HMIEventAggregator::addListener(&added); });
    HMIEventAggregator::addListener(&removed);
    HMIEventAggregator::addListener(&adding);
    HMIEventAggregator::addListener(&removing);

    HMIEventAggregator::postEvent(new UserAttentionEvent(true), 0);
    QTRY_COMPARE(adding.count(UserAttentionEvent::eventType()), 1);
    QCoreApplication::processEvents();
    // Another pass of the event loop shows that adding got the event once, not again through the
    // newly added listener.
    QCOMPARE(adding.count(UserAttentionEvent::eventType()), 1);
    QCOMPARE(removing.count(UserAttentionEvent::eventType()), 1);
    QCOMPARE(added.count(UserAttentionEvent::eventType()), 0);
    QCOMPARE(removed.count(UserAttentionEvent::eventType()), 0);

    HMIEventAggregator::postEvent(new UserAttentionEvent(false), 0);
    // The next event reaches added, and adding has now had both.
    QTRY_COMPARE(added.count(UserAttentionEvent::eventType()), 1);
    QCOMPARE(adding.count(UserAttentionEvent::eventType()), 2);

    // removed is not listed here because a handler already removed it.
    HMIEventAggregator::removeListener(&added);
    HMIEventAggregator::removeListener(&adding);
    HMIEventAggregator::removeListener(&removing);
}

TAVRINO_TEST_GUILESS_MAIN(TestHMIEventAggregator)
#include "tst_hmieventaggregator.moc"
