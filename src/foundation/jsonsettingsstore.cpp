#include "foundation/jsonsettingsstore.h"

#include "foundation/durablefile.h"
#include "foundation/logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonParseError>

namespace {

const QString kSettingsName = QStringLiteral("PL5VX7");
const QString kDeviceConfigName = QStringLiteral("DeviceConfig");
const QString kSettingsFile = QStringLiteral("/PL5VX7.json");
const QString kSettingsFallbackFile = QStringLiteral("/bin/PL5VX7.json");
const QString kDeviceConfigFile = QStringLiteral("/DeviceConfig.json");

QString &folderOverride()
{
    static QString folder;
    return folder;
}

// A value as it stands in the file.
QString jsonText(const QJsonValue &value)
{
    const QByteArray inArray = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(inArray.mid(1, inArray.size() - 2));
}

} // namespace

JsonSettingsStore::JsonSettingsStore()
{
    load();
}

QString JsonSettingsStore::applicationFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void JsonSettingsStore::setApplicationFolderForTesting(const QString &folder)
{
    folderOverride() = folder;
}

QString JsonSettingsStore::unreadableCopyPath()
{
    return applicationFolder() + kSettingsFile + QStringLiteral(".unreadable");
}

QStringList JsonSettingsStore::writtenFiles()
{
    return {applicationFolder() + kSettingsFile, unreadableCopyPath()};
}

bool JsonSettingsStore::fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QByteArray JsonSettingsStore::readFile(const QString &name) const
{
    QFile file(applicationFolder() + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void JsonSettingsStore::load()
{
    const QString folder = applicationFolder();
    qDebug().noquote() << "application path" << folder;

    const bool inFolder = fileExists(folder + kSettingsFile);
    const QString settingsPath = folder + (inFolder ? kSettingsFile : kSettingsFallbackFile);
    QByteArray settingsBytes;
    QString problem;
    QFile settingsFile(settingsPath);
    if (settingsFile.open(QIODevice::ReadOnly))
        settingsBytes = settingsFile.readAll();
    else if (inFolder || settingsFile.exists())
        problem = QStringLiteral("cannot be read (%1)").arg(settingsFile.errorString());

    QJsonParseError parseError;
    m_document = QJsonDocument::fromJson(settingsBytes, &parseError);
    m_settings = m_document.object();
    m_settingsUnreadable = inFolder && !settingsBytes.trimmed().isEmpty() && !m_document.isObject();
    m_settingsInFolder = inFolder && m_document.isObject();
    if (!problem.isEmpty() || !settingsFile.exists()) {
        // Said above, or a missing file: a unit that was never set.
    } else if (settingsBytes.trimmed().isEmpty()) {
        problem = QStringLiteral("is empty");
    } else if (parseError.error != QJsonParseError::NoError) {
        problem = QStringLiteral("is not valid JSON (%1 near byte %2)").arg(parseError.errorString()).arg(parseError.offset);
    } else if (!m_document.isObject()) {
        problem = QStringLiteral("holds no JSON object");
    }
    reportUnreadableSettings(settingsPath, inFolder, problem, settingsBytes);

    const QByteArray deviceConfigBytes = readFile(kDeviceConfigFile);
    // The settings themselves are not printed: they hold the installer's and
    // the customer's contact details and the network settings.
    m_deviceConfig = QJsonDocument::fromJson(deviceConfigBytes).object();
}

void JsonSettingsStore::reportUnreadableSettings(const QString &path, bool inFolder, const QString &problem,
                                                 const QByteArray &bytes)
{
    if (problem.isEmpty()) {
        m_reportedProblem.clear();
        m_reportedBytes.clear();
        m_unreadableKept = false;
        return;
    }
    // Once for each bad state of the file, not at every access.
    if (problem == m_reportedProblem && bytes == m_reportedBytes)
        return;
    m_reportedProblem = problem;
    m_reportedBytes = bytes;

    QString copy;
    if (m_settingsUnreadable) {
        QString error;
        m_unreadableKept = keepUnreadableSettingsAside(bytes, &error);
        copy = m_unreadableKept ? QStringLiteral("its bytes are kept in %1").arg(unreadableCopyPath())
                                : QStringLiteral("keeping its bytes in %1 failed (%2), so it is not replaced")
                                      .arg(unreadableCopyPath(), error);
    } else if (!inFolder) {
        copy = QStringLiteral("the file itself is never written");
    } else {
        copy = QStringLiteral("there is nothing to keep of it");
    }
    LOGQ(LogLevel::Error,
         QStringLiteral("Settings file %1 %2; the unit goes on without its settings; %3").arg(path, problem, copy));
}

QString JsonSettingsStore::read(const QString &fileName, const QString &key)
{
    load();
    if (fileName == kSettingsName)
        return textOf(m_settings, key);
    if (fileName == kDeviceConfigName)
        return m_deviceConfig.value(key).toString();
    qDebug() << "Unknown file";
    return QString();
}

QString JsonSettingsStore::textOf(const QJsonObject &settings, const QString &key)
{
    const QJsonValue value = settings.value(key);
    if (!value.isString() && !value.isUndefined() && !m_reportedKeys.contains(key)) {
        m_reportedKeys.insert(key);
        LOGQ(LogLevel::Warning,
             QStringLiteral("Settings file %1: the value of \"%2\" is %3, not text; it reads as unset")
                 .arg(applicationFolder() + kSettingsFile, key, jsonText(value)));
    }
    return value.toString();
}

bool JsonSettingsStore::write(const QString &fileName, const QString &key, const QString &value)
{
    load();
    if (fileName == kDeviceConfigName)
        return true;
    if (fileName != kSettingsName) {
        qDebug() << "Unknown file";
        return true;
    }

    // What cannot be read is not destroyed unseen.
    if (m_settingsUnreadable && !m_unreadableKept) {
        m_unreadableKept = keepUnreadableSettingsAside(m_reportedBytes, nullptr);
        if (!m_unreadableKept)
            return false;
    }

    // The file already says so: nothing to replace.
    const QJsonValue stored = m_settings.value(key);
    if (m_settingsInFolder && stored.isString() && stored.toString() == value)
        return true;

    QJsonDocument document = m_document;
    QJsonObject object = document.object();
    object.insert(key, value);
    document.setObject(object);
    return writeFileDurably(applicationFolder() + kSettingsFile, document.toJson(QJsonDocument::Indented));
}

bool JsonSettingsStore::keepUnreadableSettingsAside(const QByteArray &bytes, QString *error) const
{
    return writeFileDurably(unreadableCopyPath(), bytes, error);
}
