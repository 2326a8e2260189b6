/*
 * Makes a temporary folder the settings folder for as long as the object lives, optionally writing
 * the given contents to "DeviceConfig.json" first.
 */
#include "deviceconfigfolder.h"

#include "foundation/jsonsettingsstore.h"

#include <QFile>

DeviceConfigFolder::DeviceConfigFolder(const QByteArray &deviceConfig)
{
    m_valid = m_folder.isValid();
    // A null array writes no file; an empty but non-null one writes an empty file.
    if (m_valid && !deviceConfig.isNull()) {
        QFile file(m_folder.filePath(QStringLiteral("DeviceConfig.json")));
        // Valid only when the file opened and every byte was written.
        m_valid = file.open(QIODevice::WriteOnly) && file.write(deviceConfig) == deviceConfig.size();
    }
    // The folder is made the settings folder even when the write failed; isValid() reports the
    // failure.
    JsonSettingsStore::setApplicationFolderForTesting(m_folder.path());
}

DeviceConfigFolder::~DeviceConfigFolder()
{
    // An empty path restores the default settings folder.
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}
