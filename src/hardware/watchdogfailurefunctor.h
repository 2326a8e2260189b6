#pragma once

// What the software watchdog does after each poll in which no watched thread
// stood failed: keep an outer watchdog alive.
class WatchDogFailureFunctor
{
public:
    virtual ~WatchDogFailureFunctor() = default;

    virtual void KeepAlive() = 0;
};
