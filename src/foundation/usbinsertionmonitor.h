#pragma once

#include <QDir>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Tells when a USB storage device is mounted as "sda1" in the mount folder
// or removed from it. The state found at construction is announced by no
// signal.
class USBInsertionMonitor : public QObject
{
    Q_OBJECT

public:
    explicit USBInsertionMonitor(const QString &mountDirectory = QStringLiteral("/media"));

signals:
    void usbInserted();
    void usbRemoved();

public slots:
    void checkUSBPresence(const QString &dirName);

private:
    bool hasDevice() const;

    bool m_present = false;
    QDir m_directory;
    QFileSystemWatcher m_watcher;
};
