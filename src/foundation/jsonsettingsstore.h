#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Keeps the settings entries as text members of flat JSON files in the
// program's folder: "PL5VX7.json" (read and written) and "DeviceConfig.json"
// (read only). Both are read again before every access, so changes made by
// another process or by hand are seen at the next one.
class JsonSettingsStore
{
public:
    JsonSettingsStore();

    // The value of the key in the named file ("PL5VX7" or "DeviceConfig");
    // empty when missing or not a string.
    QString read(const QString &fileName, const QString &key);
    // Stores the value under the key; false when the settings file could not
    // be written. Only "PL5VX7" is written to disk.
    bool write(const QString &fileName, const QString &key, const QString &value);
    void load();

    static bool fileExists(const QString &path);
    // The whole contents of the application folder + name; empty when it
    // cannot be opened.
    QByteArray readFile(const QString &name) const;

    // The folder holding the files: the program's folder unless a test set
    // another one.
    static QString applicationFolder();
    // An empty folder restores the program's folder.
    static void setApplicationFolderForTesting(const QString &folder);

    // Where an unreadable settings file is kept before it is replaced.
    static QString unreadableCopyPath();

private:
    bool keepUnreadableSettingsAside() const;

    QJsonObject m_settings;
    QJsonObject m_deviceConfig;
    QJsonDocument m_document;
    // The settings file in the application folder itself holds something that
    // is not a JSON object; a write must not destroy it unseen.
    bool m_settingsUnreadable = false;
};
