/*
 * Keeps one hub that logs each posted HMI event, stores a copy per event type and queues the event
 * to itself; when Qt's loop delivers it, the hub offers it to weak listener pointers through their
 * eventFilter. The stored copies let subscribe hand a newcomer the last event at once.
 */
#include "foundation/hmieventaggregator.h"

#include "foundation/hmievent.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

HMIEventAggregator &HMIEventAggregator::instance()
{
    static HMIEventAggregator hub;
    return hub;
}

HMIEventAggregator::~HMIEventAggregator()
{
    // The stored copies are owned by the hub and freed with it.
    qDeleteAll(m_lastEvents);
}

void HMIEventAggregator::addListener(QObject *listener)
{
    if (!listener)
        return;
    // Removing first keeps one entry per listener and moves a re-added one to the front.
    removeListener(listener);
    instance().m_listeners.prepend(listener);
}

void HMIEventAggregator::removeListener(QObject *listener)
{
    auto &listeners = instance().m_listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [listener](const QPointer<QObject> &entry) {
                                       // Entries whose object was destroyed are dropped on every
                                       // removal, whoever is removed.
                                       return entry.isNull() || entry.data() == listener;
                                   }),
                    listeners.end());
}

bool HMIEventAggregator::event(QEvent *event)
{
    // Offered in the order of the moment the event arrives; the live list is
    // checked before each call, as a listener may remove another.
    const QVector<QPointer<QObject>> listeners = m_listeners;
    for (const QPointer<QObject> &entry : listeners) {
        QObject *listener = entry.data();
        if (!listener || !m_listeners.contains(entry))
            continue;
        // The hub is passed as the watched object; true ends the offering at this listener.
        if (listener->eventFilter(this, event))
            return true;
    }
    return QObject::event(event);
}

bool HMIEventAggregator::subscribe(QObject *listener, int eventType)
{
    addListener(listener);
    return instance().replayLastEvent(listener, eventType);
}

bool HMIEventAggregator::replayLastEvent(QObject *listener, int eventType)
{
    HMIEvent *event = findLastEvent(eventType);
    if (!event)
        return false;
    // Handed to the listener at once, outside the queue; the event stays owned by the hub.
    return listener->eventFilter(this, event);
}

HMIEvent *HMIEventAggregator::lastEvent(int eventType)
{
    return instance().findLastEvent(eventType);
}

HMIEvent *HMIEventAggregator::findLastEvent(int eventType) const
{
    return m_lastEvents.value(eventType, nullptr);
}

void HMIEventAggregator::postEvent(QEvent *event, int priority)
{
    // Other QEvents are queued too, but neither logged nor stored.
    if (const auto *hmiEvent = dynamic_cast<const HMIEvent *>(event)) {
        qDebug().noquote() << hmiEvent->toString();
        instance().storeLastEvent(hmiEvent);
    }
    QCoreApplication::postEvent(&instance(), event, priority);
}

void HMIEventAggregator::storeLastEvent(const HMIEvent *event)
{
    HMIEvent *copy = event->clone();
    // The copy is in the slot before the old one is freed, so the slot never holds a freed
    // pointer.
    HMIEvent *&slot = m_lastEvents[static_cast<int>(event->type())];
    HMIEvent *previous = slot;
    slot = copy;
    delete previous;
}

void HMIEventAggregator::resetForTesting()
{
    HMIEventAggregator &hub = instance();
    // Queued events are dropped before the stored copies are freed.
    QCoreApplication::removePostedEvents(&hub);
    qDeleteAll(hub.m_lastEvents);
    hub.m_lastEvents.clear();
}
