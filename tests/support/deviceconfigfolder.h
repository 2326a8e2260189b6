#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder made the settings files' folder (that of
// "PL5VX7.json" and "DeviceConfig.json") for as long as it lives, holding
// the device configuration a test gives. Afterwards the program's own folder
// is the settings folder again.
class DeviceConfigFolder
{
public:
    // Null contents: no "DeviceConfig.json" at all.
    explicit DeviceConfigFolder(const QByteArray &deviceConfig = QByteArray());
    ~DeviceConfigFolder();
    DeviceConfigFolder(const DeviceConfigFolder &) = delete;
    DeviceConfigFolder &operator=(const DeviceConfigFolder &) = delete;

    // The folder exists and, when contents were given, holds them.
    bool isValid() const { return m_valid; }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
};
