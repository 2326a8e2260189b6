#pragma once

#include <cstddef>
#include <string>

// The raw file of an IIO analogue input, read the way the resistor-ladder
// buttons and the temperature sensor read it: opened read-only for every
// reading (a descriptor below 1 counts as not opened), up to a number of
// bytes parsed as a decimal number, closed again. A read of nothing logs
// "Zero bytes read"; a failed read is no reading either (parsed as 0 it would
// look like a real one).
class AdcInput
{
public:
    enum class Read { Value, CannotOpen, ZeroBytes, Failed };

    // "/sys/bus/iio/devices/iio:device0/in_voltage<channel>_raw".
    static std::string RawPath(int channel);
    static Read ReadRaw(const std::string &devicePath, std::size_t maxBytes, int &value);
};
