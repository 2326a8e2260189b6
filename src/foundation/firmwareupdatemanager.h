#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The process-wide holder of the firmware update: the firmware files that can
// be offered, the operation that starts an update and its progress.
class FirmwareUpdateManager : public QObject
{
    Q_OBJECT

public:
    static FirmwareUpdateManager &instance();

    QStringList &getFirmwareFiles() { return m_firmwareFiles; }
    void startFirmwareUpdate(const QString &file);

signals:
    void firmwareUpdateProgress(const QString &status, int percentage);

public slots:
    void updateProgressChanged(const QString &status, int percentage);
    void usbInserted();

private:
    FirmwareUpdateManager() = default;

    QStringList m_firmwareFiles;
};
