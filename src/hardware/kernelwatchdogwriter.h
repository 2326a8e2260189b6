#pragma once

#include "hardware/watchdogfailurefunctor.h"

#include <string>

// The failure functor of a unit whose kernel watchdog is fed through a
// keep-alive file. The file is only tried once, at construction; feeding it
// is left to the kernel's own settings, so KeepAlive does nothing.
class KernelWatchDogWriter : public WatchDogFailureFunctor
{
public:
    // The device path of the keep-alive file (resolved under the device root).
    explicit KernelWatchDogWriter(std::string keepAlivePath);

    void KeepAlive() override {}

private:
    std::string m_keepAlivePath;
};
