/*
 * Blocks its caller for a set time while the event loop keeps running. During the wait it catches
 * HMI events of the registered types, keeps copies, and posts them again once the time is up. A
 * single shared instance holds the registered types and the caught copies; the static methods all
 * go through it.
 */
#include "foundation/blockingwaithelper.h"

#include "foundation/hmievent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

BlockingWaitHelper &BlockingWaitHelper::instance()
{
    static BlockingWaitHelper helper;
    return helper;
}

BlockingWaitHelper::~BlockingWaitHelper()
{
    // Copies caught but never posted again are deleted with the helper.
    qDeleteAll(m_held);
}

void BlockingWaitHelper::waitMs(int timeout)
{
    instance().wait(timeout);
}

void BlockingWaitHelper::wait(int timeout)
{
    // Added last, so this filter sees every event before the other listeners.
    HMIEventAggregator::addListener(this);

    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the blocking pass when the time is up; restarted each pass so that
    // an early or late wake-up never ends the wait too soon.
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    // The time left is measured again after each pass, so a wake-up for any other event only
    // restarts the timer with what remains.
    for (qint64 remaining = timeout; remaining > 0; remaining = timeout - elapsed.elapsed()) {
        wakeUp.start(static_cast<int>(remaining));
        // User input is left queued. WaitForMoreEvents sleeps until some event arrives or the
        // timer fires.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }

    HMIEventAggregator::removeListener(this);

    // The list is emptied before posting, so the next wait starts with no copies.
    const QList<HMIEvent *> held = m_held;
    m_held.clear();
    for (HMIEvent *event : held)
        HMIEventAggregator::postEvent(event, Qt::NormalEventPriority);
}

void BlockingWaitHelper::holdEventType(int eventType)
{
    instance().addEventType(eventType);
}

void BlockingWaitHelper::addEventType(int eventType)
{
    // A type registered twice is kept once.
    if (!m_heldTypes.contains(eventType))
        m_heldTypes.append(eventType);
}

void BlockingWaitHelper::releaseEventType(int eventType)
{
    instance().removeEventType(eventType);
}

void BlockingWaitHelper::removeEventType(int eventType)
{
    m_heldTypes.removeAll(eventType);
}

bool BlockingWaitHelper::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (!m_heldTypes.contains(static_cast<int>(event->type())))
        return false;
    if (const auto *hmiEvent = dynamic_cast<const HMIEvent *>(event)) {
        // Only a copy is kept; the original is accepted and, by returning true, kept from the
        // other listeners.
        m_held.append(hmiEvent->clone());
    } else {
        LOGF(LogLevel::Warning, "Encountered invalid event type. Event will not be queued and resent! Only HMIEvent "
                                "descendants are compatible with queueing");
    }
    event->accept();
    return true;
}
