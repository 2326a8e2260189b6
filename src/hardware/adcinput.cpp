/*
 * Reads one integer from a sysfs analogue input file per call: open, one read, close, parse. The
 * result is reported as an outcome kind.
 */
#include "hardware/adcinput.h"

#include "foundation/logger.h"
#include "hardware/deviceroot.h"

#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

std::string AdcInput::RawPath(int channel)
{
    // Channel 3 gives ".../iio:device0/in_voltage3_raw".
    return "/sys/bus/iio/devices/iio:device0/in_voltage" + std::to_string(channel) + "_raw";
}

AdcInput::Read AdcInput::ReadRaw(const std::string &devicePath, std::size_t maxBytes, int &value)
{
    const int fd = ::open(DeviceRoot::resolve(devicePath).c_str(), O_RDONLY);
    if (fd < 1) {
        if (fd == 0)
            ::close(fd);
        return Read::CannotOpen;
    }
    // One byte more than is read, all zero, so the text stays terminated even when the read fills
    // maxBytes.
    std::vector<char> buffer(maxBytes + 1, '\0');
    const ssize_t count = ::read(fd, buffer.data(), maxBytes);
    ::close(fd);
    if (count == 0) {
        LOGF(LogLevel::Error, "Zero bytes read");
        return Read::ZeroBytes;
    }
    if (count < 0)
        return Read::Failed;
    // strtol stops at the first non-digit, so "1234\n" gives 1234. Only this outcome writes value.
    value = int(std::strtol(buffer.data(), nullptr, 10));
    return Read::Value;
}
