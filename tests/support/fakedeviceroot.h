#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder laid out like the unit's /sys and /dev, made the device
// root of the hardware layer for as long as it lives (one at a time). Drivers open their files here; the test sets what they read
// and reads what they wrote. Paths are device paths ("/dev/null").
//
// Laid out at once: "/sys/class/gpio/export", "/dev/null" (a plain file).
// "/sys/null" is left out, as on the unit. A program started by a test finds
// the same root when the test passes environmentVariable() = path() on.
class FakeDeviceRoot
{
public:
    FakeDeviceRoot();
    ~FakeDeviceRoot();
    FakeDeviceRoot(const FakeDeviceRoot &) = delete;
    FakeDeviceRoot &operator=(const FakeDeviceRoot &) = delete;

    static const char environmentVariable[];

    QString path() const { return m_folder.path(); }
    // The real file of a device path.
    QString file(const QString &devicePath) const;

    // Writes the file, making its folder.
    void write(const QString &devicePath, const QByteArray &contents);
    QByteArray read(const QString &devicePath) const;
    bool exists(const QString &devicePath) const;
    void remove(const QString &devicePath);
    // A folder where a file is expected: it opens read-only but every read
    // fails.
    void makeUnreadable(const QString &devicePath);

    // The pin's "direction" and "value" files (value 1, idle for a button).
    void addGpioPin(int pin);
    void setGpioValue(int pin, int value);
    QByteArray gpioDirection(int pin) const;
    static QString gpioDirectory(int pin);
    // The raw file of an ADC channel with a reading.
    void setAdcReading(int channel, int reading);
    static QString adcFile(int channel);

private:
    QTemporaryDir m_folder;
};
