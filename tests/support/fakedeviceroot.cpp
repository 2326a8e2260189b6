/*
 * Maps device paths into a temporary folder and points the hardware layer there for the object's
 * lifetime. Files are written with their folders made as needed, and unreadable files are faked
 * with folders. The GPIO and ADC helpers build their paths the way the drivers expect.
 */
#include "fakedeviceroot.h"

#include "hardware/deviceroot.h"
#include "hardware/sysfsgpio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const char FakeDeviceRoot::environmentVariable[] = "TAVRINO_DEVICE_ROOT";

FakeDeviceRoot::FakeDeviceRoot()
{
    // The destructor sets an empty folder back, so the last one to be created or destroyed decides
    // the root.
    DeviceRoot::setFolderForTesting(m_folder.path().toStdString());
    // Made as empty plain files.
    write(QStringLiteral("/sys/class/gpio/export"), QByteArray());
    write(QStringLiteral("/dev/null"), QByteArray());
}

FakeDeviceRoot::~FakeDeviceRoot()
{
    DeviceRoot::setFolderForTesting(std::string());
}

QString FakeDeviceRoot::file(const QString &devicePath) const
{
    // A leading slash is added when missing, so "dev/null" and "/dev/null" name the same file.
    return m_folder.path() + (devicePath.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + devicePath;
}

void FakeDeviceRoot::write(const QString &devicePath, const QByteArray &contents)
{
    const QString name = file(devicePath);
    // Missing parent folders are made first; a file that cannot be opened is skipped without
    // notice.
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile out(name);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(contents);
}

QByteArray FakeDeviceRoot::read(const QString &devicePath) const
{
    QFile in(file(devicePath));
    // A missing or unopenable file reads as empty, just like an empty one.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool FakeDeviceRoot::exists(const QString &devicePath) const
{
    return QFileInfo::exists(file(devicePath));
}

void FakeDeviceRoot::remove(const QString &devicePath)
{
    const QString name = file(devicePath);
    // Handles folders as well, so it also undoes makeUnreadable.
    if (QFileInfo(name).isDir())
        QDir(name).removeRecursively();
    else
        QFile::remove(name);
}

void FakeDeviceRoot::makeUnreadable(const QString &devicePath)
{
    remove(devicePath);
    // A folder of the same name replaces the file.
    QDir().mkpath(file(devicePath));
}

QString FakeDeviceRoot::gpioDirectory(int pin)
{
    // The folder comes from SysfsGpio, so the fake and the driver agree on it.
    return QString::fromStdString(SysfsGpio::PinDirectory(pin));
}

void FakeDeviceRoot::addGpioPin(int pin)
{
    write(gpioDirectory(pin) + QStringLiteral("/direction"), QByteArray());
    // A new pin gets an empty "direction" file and "1\n" as its value.
    setGpioValue(pin, 1);
}

void FakeDeviceRoot::setGpioValue(int pin, int value)
{
    write(gpioDirectory(pin) + QStringLiteral("/value"), QByteArray::number(value) + '\n');
}

QByteArray FakeDeviceRoot::gpioDirection(int pin) const
{
    return read(gpioDirectory(pin) + QStringLiteral("/direction"));
}

QString FakeDeviceRoot::adcFile(int channel)
{
    // Only the channel number varies; the device is always iio:device0.
    return QStringLiteral("/sys/bus/iio/devices/iio:device0/in_voltage%1_raw").arg(channel);
}

void FakeDeviceRoot::setAdcReading(int channel, int reading)
{
    write(adcFile(channel), QByteArray::number(reading) + '\n');
}
