#include "hardware/quadrature.h"

#include "foundation/logger.h"
#include "hardware/deviceroot.h"

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

Quadrature::Quadrature()
    : mDevicePath("/dev/quade")
{
}

Quadrature::~Quadrature()
{
    if (mFd > 0)
        ::close(mFd);
}

int Quadrature::Intialise()
{
    const int fd = ::open(DeviceRoot::resolve(mDevicePath).c_str(), O_RDONLY);
    if (fd > 0) {
        if (mFd > 0)
            ::close(mFd);
        mFd = fd;
        return 0;
    }
    if (fd == 0)
        ::close(fd);
    LOGF(LogLevel::Error, "Unable to open fd for %s ", mDevicePath.c_str());
    return -1;
}

uint32_t Quadrature::ReadMovement()
{
    if (mFd <= 0)
        return 0;
    char buffer[21] = {};
    // The device answers every read from the start.
    ::lseek(mFd, 0, SEEK_SET);
    const ssize_t count = ::read(mFd, buffer, 20);
    // Nothing read is no count: taken as 0 it would jump the dial by the
    // whole last count.
    if (count <= 0)
        return 0;
    const uint32_t current = uint32_t(std::strtoul(buffer, nullptr, 16));
    const uint32_t movement = current - mLastCount;
    mLastCount = current;
    return movement;
}
