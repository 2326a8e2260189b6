#include "foundation/jsonsettingsstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool JsonSettingsStore::fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QByteArray JsonSettingsStore::readFile(const QString &name) const
{
    QFile file(applicationFolder() + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    return file.readAll();
}

void JsonSettingsStore::load()
{
    const QString folder = applicationFolder();
    qDebug().noquote() << "application path" << folder;

    const bool inFolder = fileExists(folder + kSettingsFile);
    const QByteArray settingsBytes = readFile(inFolder ? kSettingsFile : kSettingsFallbackFile);
    m_document = QJsonDocument::fromJson(settingsBytes);
    m_settings = m_document.object();
    m_settingsUnreadable = inFolder && !settingsBytes.trimmed().isEmpty() && !m_document.isObject();

    const QByteArray deviceConfigBytes = readFile(kDeviceConfigFile);
    qDebug() << m_settings;
    m_deviceConfig = QJsonDocument::fromJson(deviceConfigBytes).object();
}

QString JsonSettingsStore::read(const QString &fileName, const QString &key)
{
    load();
    if (fileName == kSettingsName)
        return m_settings.value(key).toString();
    if (fileName == kDeviceConfigName)
        return m_deviceConfig.value(key).toString();
    qDebug() << "Unknown file";
    return QString();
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

    if (m_settingsUnreadable && !keepUnreadableSettingsAside())
        return false;

    // Written beside the old file and renamed over it, so that a crash or a
    // power loss in the middle leaves the old settings whole.
    QSaveFile file(applicationFolder() + kSettingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QJsonDocument document = m_document;
    QJsonObject object = document.object();
    object.insert(key, value);
    document.setObject(object);
    file.write(document.toJson(QJsonDocument::Indented));
    return file.commit();
}

bool JsonSettingsStore::keepUnreadableSettingsAside() const
{
    const QString copy = unreadableCopyPath();
    if (QFile::exists(copy) && !QFile::remove(copy))
        return false;
    return QFile::copy(applicationFolder() + kSettingsFile, copy);
}
