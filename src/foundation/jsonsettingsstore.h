#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Keeps the settings entries as text members of flat JSON files in the
// program's folder: "PL5VX7.json" (read and written) and "DeviceConfig.json"
// (read only). The file a key is asked of is read again before every access,
// so changes made by another process or by hand are seen at the next one. The
// settings file is replaced whole and durably at every write that changes it;
// storing the text a key already has leaves the file as it is. A value whose
// write failed reads as written, in this store, until a write of its key
// succeeds: what the user set holds until the program restarts.
//
// A settings file that cannot be read, is empty or is no valid JSON object
// (a control character written raw inside a string counts as invalid, as
// JSON has it) is logged once in the process (an ERROR line naming the file,
// what is wrong with it and what was kept of it). One that holds something is
// first copied whole to a kept copy, and one that cannot be opened at all is
// moved to one at the first write; either way it is not replaced before it
// is kept. Kept copies are never replaced: the first is unreadableCopyPath(),
// each later one takes the first free name of unreadableCopyPath() + ".2",
// ".3" and so on, unless a kept copy holds its bytes already. A value that is
// not text reads as unset and is logged once for its key. A write that fails
// is logged once, until a write succeeds again.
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
    // Reads both files again.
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

    // Where the first unreadable settings file is kept before it is
    // replaced; later ones get numbered names after it.
    static QString unreadableCopyPath();
    // The kept copy of that number: 1 is unreadableCopyPath(), 2 and on
    // have ".2", ".3" ... appended.
    static QString unreadableCopyPath(int number);
    // The files this store writes through temporary files of their default
    // naming: the settings file and the first kept copy (the temporary files
    // of the numbered copies are named after the first).
    static QStringList writtenFiles();

private:
    void loadSettings();
    void loadDeviceConfig();
    // Logs a settings file that cannot be used, once for each bad state, and
    // keeps a copy of one that holds something, before anything replaces it.
    void reportUnreadableSettings(const QString &path, bool inFolder, const QString &problem,
                                  const QByteArray &bytes);
    // Keeps the bytes in a kept copy of their own, or finds one that holds
    // them already; kept receives the copy's name (the one tried, on a
    // failure).
    static bool keepUnreadableSettingsAside(const QByteArray &bytes, QString *kept, QString *error);
    // The first name of a kept copy that nothing has; empty, with the
    // reason in error, when that cannot be told.
    static QString freeCopyPath(QString *error = nullptr);
    // Moves a settings file that cannot be opened to the first free name of
    // a kept copy; logs when that fails.
    bool moveUnopenableSettingsAside();
    // The write itself; false when the settings file could not be written.
    bool writeSettings(const QString &key, const QString &value);
    // The text of the key; a value of another kind is logged once a key.
    QString textOf(const QJsonObject &settings, const QString &key);

    QJsonObject m_settings;
    QJsonObject m_deviceConfig;
    QJsonDocument m_document;
    // The settings file in the application folder itself holds something that
    // is not a JSON object; a write must not destroy it unseen.
    bool m_settingsUnreadable = false;
    QByteArray m_unreadableBytes;
    // Those bytes are kept in the unreadable copy.
    bool m_unreadableKept = false;
    // The settings file in the application folder itself cannot be opened:
    // its bytes cannot be copied, so the file is moved aside before a write.
    bool m_settingsUnopenable = false;
    // The settings read come from a usable file in the application folder.
    bool m_settingsInFolder = false;
    // A failed write was logged; cleared by the next write that succeeds.
    bool m_writeFailureReported = false;
    // The settings values whose write failed, by key: they read so until a
    // write of the key succeeds.
    QHash<QString, QString> m_unsaved;
};
