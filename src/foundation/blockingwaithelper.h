#pragma once

#include <QList>
#include <QObject>

class HMIEvent;

// Lets the event loop run for a short, fixed time without user input, while
// HMI events of the held types are kept back and posted again, unchanged,
// once the wait is over. GUI thread only.
class BlockingWaitHelper : public QObject
{
    Q_OBJECT
public:
    static BlockingWaitHelper &instance();
    ~BlockingWaitHelper() override;

    static void waitMs(int timeout);
    void wait(int timeout);

    static void holdEventType(int eventType);
    void addEventType(int eventType);
    static void releaseEventType(int eventType);
    void removeEventType(int eventType);

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BlockingWaitHelper() = default;

    QList<HMIEvent *> m_held;
    QList<int> m_heldTypes;
};
