#pragma once

#include "hardware/deviceclocks.h"
#include "hardware/watchdogfailurefunctor.h"

#include <QObject>

// Keeps the application's heartbeat going while the device threads are
// healthy: each keep-alive of the watchdog emits HeartBeater, at most once
// every 5000 ms of wall-clock time.
class QorWatchDogHeartbeater : public QObject, public WatchDogFailureFunctor
{
    Q_OBJECT

public:
    using WallTime = ::WallTime;
    using Clock = WallClock;

    // The clock is the system's wall clock unless a test passes another one.
    explicit QorWatchDogHeartbeater(Clock clock = Clock());

    // Called by the watchdog monitor with its lock held.
    void KeepAlive() override;

signals:
    void HeartBeater();

private:
    Clock mClock;
    WallTime mLastBeat;
};
