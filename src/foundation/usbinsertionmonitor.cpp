/*
 * Watches the mount folder and reports when the "sda1" entry appears or disappears. The
 * constructor records the present state before it starts watching. Each directory change then
 * compares the new state with the recorded one.
 */
#include "foundation/usbinsertionmonitor.h"

namespace {

const QString kDeviceEntry = QStringLiteral("sda1");

} // namespace

USBInsertionMonitor::USBInsertionMonitor(const QString &mountDirectory)
    : QObject(nullptr)
    , m_directory(mountDirectory)
{
    // Taken before the watcher is connected, so the state found now raises no signal.
    m_present = hasDevice();
    m_watcher.addPath(m_directory.path());
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &USBInsertionMonitor::checkUSBPresence);
}

bool USBInsertionMonitor::hasDevice() const
{
    return m_directory.exists(kDeviceEntry);
}

void USBInsertionMonitor::checkUSBPresence(const QString &dirName)
{
    // Changes of any other watched path are ignored.
    if (dirName != m_directory.path())
        return;
    const bool exists = hasDevice();
    if (!exists && m_present)
        emit usbRemoved();
    else if (exists && !m_present)
        emit usbInserted();
    // Recorded after the comparison, so a repeated change notice with the same state emits
    // nothing.
    m_present = exists;
}
