#include "hardware/qorwatchdogheartbeater.h"

#include <sys/time.h>

namespace {

QorWatchDogHeartbeater::WallTime systemWallTime()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    QorWatchDogHeartbeater::WallTime time;
    time.seconds = now.tv_sec;
    time.milliseconds = static_cast<uint16_t>(now.tv_usec / 1000);
    return time;
}

} // namespace

QorWatchDogHeartbeater::QorWatchDogHeartbeater(Clock clock)
    : QObject(nullptr)
    , mClock(clock ? std::move(clock) : Clock(systemWallTime))
{
}

void QorWatchDogHeartbeater::KeepAlive()
{
    const WallTime now = mClock();
    // A clock that went back counts as a beat that is due.
    if (mLastBeat.seconds <= now.seconds) {
        const int64_t elapsed = (now.seconds - mLastBeat.seconds) * 1000
                                + int64_t(now.milliseconds) - int64_t(mLastBeat.milliseconds);
        if (elapsed <= 5000)
            return;
    }
    emit HeartBeater();
    mLastBeat = now;
}
