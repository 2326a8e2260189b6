#pragma once

#include "foundation/hmievent.h"

#include <QEvent>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// A listener on the HMI event hub (or any object it filters) that records a
// copy of every event it is offered and answers with a chosen result.
class EventRecorder : public QObject
{
    Q_OBJECT
public:
    explicit EventRecorder(bool consume = false, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    void setConsume(bool consume) { m_consume = consume; }
    // Called with each event before it is recorded.
    void setOnEvent(std::function<void(QEvent *)> onEvent) { m_onEvent = std::move(onEvent); }

    // Types of all events offered, in order.
    QList<int> types() const { return m_types; }
    int count(int type) const { return m_types.count(type); }
    // Copies of the HMI events offered, in order (other events are not kept).
    const std::vector<std::unique_ptr<HMIEvent>> &events() const { return m_events; }
    // The last recorded HMI event of the type, cast to its class.
    template <typename T> const T *last(int type) const
    {
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
            if (int((*it)->type()) == type)
                return dynamic_cast<const T *>(it->get());
        }
        return nullptr;
    }
    void clear();

private:
    bool m_consume;
    std::function<void(QEvent *)> m_onEvent;
    QList<int> m_types;
    std::vector<std::unique_ptr<HMIEvent>> m_events;
};
