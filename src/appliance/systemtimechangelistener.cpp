/*
 * Starts a clock-watching worker at construction. On each reported change, it posts a
 * SystemTimeChangeEvent and starts a fresh worker. A listening error is only logged, so no worker
 * follows.
 */
#include "appliance/systemtimechangelistener.h"

#include "appliance/systemtimechangeevent.h"
#include "appliance/workerthread.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/logger.h"

SystemTimeChangeListener::SystemTimeChangeListener()
    : QObject(nullptr)
{
    startWorker();
}

void SystemTimeChangeListener::startWorker()
{
    // The worker deletes itself when it ends; the listener never waits for it.
    auto *worker = new WorkerThread();
    // The worker emits these signals from its own thread, so the slots run queued on the
    // listener's thread.
    connect(worker, &WorkerThread::systemTimeChanged, this, &SystemTimeChangeListener::onSystemTimeChanged);
    connect(worker, &WorkerThread::systemTimeListeningError, this,
            &SystemTimeChangeListener::onSystemTimeListeningError);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::InheritPriority);
}

void SystemTimeChangeListener::onSystemTimeChanged()
{
    HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
    // A fresh worker is needed each time, because each one watches for a single change and then
    // ends.
    startWorker();
}

void SystemTimeChangeListener::onSystemTimeListeningError()
{
    LOGF(LogLevel::Error, "Error listening for system time changes");
}
