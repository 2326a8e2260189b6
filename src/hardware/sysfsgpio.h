#pragma once

#include <fstream>
#include <string>

class GpioOutputValue;

// The sysfs GPIO conventions the drivers share (buttons, LEDs, click output,
// encoder power). Pin n from 0 to 159 is "pio" + port letter "A" to "E" (32
// pins a port) + offset: pin 68 is "pioC4", pin 127 "pioD31". Exporting
// writes the pin number to the export file; the pin's directory then holds
// "direction" and "value". Paths are device paths, resolved under the device
// root when a file is opened.
class SysfsGpio
{
public:
    static const char ExportPath[];

    // The pin's directory ("/sys/class/gpio/pioC4"); empty for a pin outside
    // 0 to 159.
    static std::string PinDirectory(int pin);
    static std::string DirectionPath(int pin);
    static std::string ValuePath(int pin);

    // Opens the file for writing with truncation, writes the text and a
    // newline, flushes and closes it; false when it cannot be opened.
    static bool WriteLine(const std::string &devicePath, const std::string &text);

    // The steps of setting up an output pin, in order; Done when all worked.
    enum class OutputStep { Done, Export, Direction, Value };
    // Exports the pin, writes "out" to its direction file and opens its value
    // file into `value`, stopping at the first file that cannot be opened.
    static OutputStep SetUpOutput(int pin, GpioOutputValue &value);

    enum class ReadResult { Value, CannotOpen, NothingRead };
    // Opens the file read-only, reads up to 10 bytes as a decimal number and
    // closes it again.
    static ReadResult ReadNumber(const std::string &devicePath, int &value);
};

// The value file of an output pin, opened once and kept open: every level is
// written with a newline and flushed at once.
class GpioOutputValue
{
public:
    bool Open(const std::string &devicePath);
    bool IsOpen() const { return m_file.is_open(); }
    // Nothing happens while the file is not open.
    void Write(int level);

private:
    std::ofstream m_file;
};
