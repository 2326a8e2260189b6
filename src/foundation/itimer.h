#pragma once

#include <functional>
#include <memory>

// A timer behind a seam, so that tests can drive time by hand instead of
// waiting. Expiries are delivered on the thread that owns the timer; a
// destroyed timer never calls its callback again.
class ITimer
{
public:
    virtual ~ITimer() = default;

    virtual void setCallback(std::function<void()> callback) = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual bool isSingleShot() const = 0;
    virtual void setInterval(int msec) = 0;
    virtual int interval() const = 0;
    // Starts the timer, or starts it anew when it runs.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Makes the timers of an object; an empty factory stands for real timers.
using TimerFactory = std::function<std::unique_ptr<ITimer>()>;
