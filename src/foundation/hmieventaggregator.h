#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVector>

class HMIEvent;
class QEvent;

// The process-wide hub of HMI events. Posting keeps a copy of each event as
// the last one of its type and queues the event to the hub; the GUI thread's
// event loop then offers it to the listeners through their eventFilter (the
// most recently added first; one returning true consumes it). A listener
// added while an event is being offered does not see that event; one removed
// meanwhile is not offered it any more.
// A listener that subscribes to a type is handed the last event of it at once.
// GUI thread only.
class HMIEventAggregator : public QObject
{
    Q_OBJECT
public:
    static HMIEventAggregator &instance();
    ~HMIEventAggregator() override;

    static void addListener(QObject *listener);
    static void removeListener(QObject *listener);
    // Adds the listener and hands it the last event of the type; its answer,
    // or false when no such event was posted yet.
    static bool subscribe(QObject *listener, int eventType);
    bool replayLastEvent(QObject *listener, int eventType);

    // Owned by the hub, valid until the next event of the type is posted.
    static HMIEvent *lastEvent(int eventType);
    HMIEvent *findLastEvent(int eventType) const;

    // Takes ownership of the event.
    static void postEvent(QEvent *event, int priority = Qt::NormalEventPriority);
    void storeLastEvent(const HMIEvent *event);

    // Forgets the stored events and drops queued ones.
    static void resetForTesting();

protected:
    bool event(QEvent *event) override;

private:
    HMIEventAggregator() = default;

    QMap<int, HMIEvent *> m_lastEvents;
    // Most recently added first. Not Qt's own event filters: those are walked
    // by index, and a filter installed from inside one (a listener that opens
    // a screen which subscribes) would shift the list and be offered the same
    // event twice.
    QVector<QPointer<QObject>> m_listeners;
};
