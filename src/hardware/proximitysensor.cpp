/*
 * Holds the descriptor of the Si114x sensor's I2C bus. Intialise opens it once, and Si114xParamSet
 * sets a parameter by writing PARAM_WR, then the command register, then waiting for an answer.
 * writeRegister returns -1 here, so every parameter set returns -1.
 */
#include "hardware/proximitysensor.h"

#include "foundation/logger.h"
#include "hardware/deviceroot.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

const uint8_t paramWrRegister = 0x17;
const uint8_t commandRegister = 0x18;
const uint8_t paramSetCommand = 0xA0;

} // namespace

ProximitySensor::ProximitySensor()
    : mDevicePath("/dev/i2c-1")
{
}

ProximitySensor::~ProximitySensor()
{
    // 0 is the "not open" value of mFd, so only a descriptor above 0 is closed.
    if (mFd > 0)
        ::close(mFd);
}

int ProximitySensor::Intialise()
{
    // A second call is refused rather than replacing the open descriptor.
    if (mFd > 0) {
        LOGF(LogLevel::Error, "ERROR: mFd (%d) already open", mFd);
        return -1;
    }
    const int fd = ::open(DeviceRoot::resolve(mDevicePath).c_str(), O_RDWR);
    if (fd < 0) {
        LOGF(LogLevel::Error, "ERROR: Could not open %s", mDevicePath.c_str());
        return -1;
    }
    mFd = fd;
    return 0;
}

int ProximitySensor::Si114xParamSet(uint8_t parameter, uint8_t value)
{
    const int written = writeRegister(paramWrRegister, value);
    if (written < 0) {
        LOGF(LogLevel::Error, "ERROR: Fill PARAM_WR register = 0x%02X", unsigned(written));
        return -1;
    }
    // The command byte joins PARAM_SET (0xA0) with the parameter's low five bits: parameter 0x23
    // gives 0xA3.
    if (writeRegister(commandRegister, uint8_t(paramSetCommand | (parameter & 0x1F))) < 0)
        return -1;
    return waitForResponse();
}

int ProximitySensor::writeRegister(uint8_t, uint8_t)
{
    return -1;
}

int ProximitySensor::waitForResponse()
{
    ::usleep(100);
    // Without register access the chip never answers.
    return -1;
}
