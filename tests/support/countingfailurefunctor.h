#pragma once

#include "hardware/watchdogfailurefunctor.h"

#include <atomic>

// Counts the watchdog's keep-alives; a device thread's pong may call it.
class CountingFailureFunctor : public WatchDogFailureFunctor
{
public:
    void KeepAlive() override { ++keepAlives; }

    std::atomic<int> keepAlives{0};
};
