/*
 * Records, as an event filter, every event's type, and keeps a clone of each HMIEvent.
 */
#include "eventrecorder.h"

#include "foundation/hmievent.h"

EventRecorder::EventRecorder(bool consume, QObject *parent)
    : QObject(parent)
    , m_consume(consume)
{}

bool EventRecorder::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (m_onEvent)
        m_onEvent(event);
    m_types.append(int(event->type()));
    // A clone is kept because the event itself is not the recorder's to keep.
    if (auto *hmiEvent = dynamic_cast<HMIEvent *>(event))
        m_events.emplace_back(hmiEvent->clone());
    // With consume set, returning true stops the event from reaching the watched object.
    return m_consume;
}

void EventRecorder::clear()
{
    m_types.clear();
    m_events.clear();
}
