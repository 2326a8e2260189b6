#include "hardware/qorwatchdogheartbeater.h"

QorWatchDogHeartbeater::QorWatchDogHeartbeater(Clock clock)
    : QObject(nullptr)
    , mClock(clock ? std::move(clock) : Clock(&DeviceClocks::systemWall))
{
}

void QorWatchDogHeartbeater::KeepAlive()
{
    const WallTime now = mClock();
    // A clock that went back counts as a beat that is due.
    if (mLastBeat.seconds <= now.seconds && DeviceClocks::elapsedMs(mLastBeat, now) <= 5000)
        return;
    emit HeartBeater();
    mLastBeat = now;
}
