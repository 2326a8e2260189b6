#pragma once

#include "hardware/watchdogfailurefunctor.h"

// A watchdog with no outer watchdog to keep alive.
class DoNothingFailureFunctor : public WatchDogFailureFunctor
{
public:
    void KeepAlive() override {}
};
