/*
 * Builds a pin's sysfs paths and does the file steps the GPIO drivers share: one-shot writes and
 * reads that open and close the file on each call, and a value file kept open for output levels.
 * SetUpOutput chains export, direction and value in that order.
 */
#include "hardware/sysfsgpio.h"

#include "hardware/deviceroot.h"

#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

const char SysfsGpio::ExportPath[] = "/sys/class/gpio/export";

std::string SysfsGpio::PinDirectory(int pin)
{
    if (pin < 0 || pin > 159)
        return std::string();
    // Pin 159 gives 159 / 32 = 4, port 'E', and offset 159 % 32 = 31, so "pioE31".
    const char port = char('A' + pin / 32);
    return std::string("/sys/class/gpio/pio") + port + std::to_string(pin % 32);
}

std::string SysfsGpio::DirectionPath(int pin)
{
    const std::string directory = PinDirectory(pin);
    return directory.empty() ? directory : directory + "/direction";
}

std::string SysfsGpio::ValuePath(int pin)
{
    const std::string directory = PinDirectory(pin);
    return directory.empty() ? directory : directory + "/value";
}

bool SysfsGpio::WriteLine(const std::string &devicePath, const std::string &text)
{
    std::ofstream file(DeviceRoot::resolve(devicePath), std::ios::out | std::ios::trunc);
    if (!file.is_open())
        return false;
    file << text << '\n';
    file.flush();
    return true;
}

SysfsGpio::OutputStep SysfsGpio::SetUpOutput(int pin, GpioOutputValue &value)
{
    if (!WriteLine(ExportPath, std::to_string(pin)))
        return OutputStep::Export;
    if (!WriteLine(DirectionPath(pin), "out"))
        return OutputStep::Direction;
    if (!value.Open(ValuePath(pin)))
        return OutputStep::Value;
    return OutputStep::Done;
}

SysfsGpio::ReadResult SysfsGpio::ReadNumber(const std::string &devicePath, int &value)
{
    const int fd = ::open(DeviceRoot::resolve(devicePath).c_str(), O_RDONLY);
    if (fd < 0)
        return ReadResult::CannotOpen;
    // The buffer is zeroed and one byte longer than the read, so strtol always sees a terminated
    // string; it stops at the trailing newline.
    char buffer[11] = {};
    const ssize_t count = ::read(fd, buffer, 10);
    ::close(fd);
    if (count <= 0)
        return ReadResult::NothingRead;
    // Only this path writes to value; on CannotOpen and NothingRead the caller's value stays as it
    // was.
    value = int(std::strtol(buffer, nullptr, 10));
    return ReadResult::Value;
}

bool GpioOutputValue::Open(const std::string &devicePath)
{
    if (m_file.is_open())
        m_file.close();
    // Clears a failbit or badbit left by an earlier failed open or write, so the new open is not
    // reported as failed.
    m_file.clear();
    m_file.open(DeviceRoot::resolve(devicePath), std::ios::out | std::ios::trunc);
    return m_file.is_open();
}

void GpioOutputValue::Write(int level)
{
    if (!m_file.is_open())
        return;
    m_file << level << '\n';
    m_file.flush();
}
