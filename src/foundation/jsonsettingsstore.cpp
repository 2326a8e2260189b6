#include "foundation/jsonsettingsstore.h"

#include "foundation/durablefile.h"
#include "foundation/logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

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

// What was logged about the settings files, for the whole process: every
// store reads them, and a bad file is said once, not once a store.
struct Reports
{
    QMutex mutex;
    // The bad state last logged of each file: what is wrong, and its bytes.
    QHash<QString, QPair<QString, QByteArray>> files;
    // "<file>\n<key>" of each value logged for not being text.
    QSet<QString> keys;
};

Reports &reports()
{
    static Reports reported;
    return reported;
}

// The whole file; false, with the system's reason, when it cannot be opened
// or read. It is opened through DurableFileCalls, where a test may refuse it.
bool readWhole(const QString &path, QByteArray *bytes, QString *error)
{
    DurableFileCalls &calls = DurableFileCalls::current();
    const int fd = calls.open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QFile file;
    bool read = file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    if (read) {
        *bytes = file.readAll();
        read = file.error() == QFileDevice::NoError;
    }
    if (!read)
        *error = file.errorString();
    file.close();
    calls.close(fd);
    return read;
}

// The offset of the first control character (below 0x20) that stands
// unescaped inside a string of a JSON text; -1 when there is none. JSON
// allows none there and the program writes none, but Qt's parser takes them,
// and it files a key holding a raw NUL byte where no lookup finds it: such a
// file would read otherwise once the program had written it again.
int rawControlCharacterOffset(const QByteArray &bytes)
{
    bool inString = false;
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        if (!inString)
            inString = c == '"';
        else if (c == '\\')
            ++i;
        else if (c == '"')
            inString = false;
        else if (c < 0x20)
            return i;
    }
    return -1;
}

// The kept copies are chosen and written one at a time in the process.
QMutex &keptCopiesMutex()
{
    static QMutex mutex;
    return mutex;
}

// Whether anything (a file, a folder, a link) has the name; false with the
// system's reason in error when that cannot be told.
bool nameTaken(const QString &path, bool *taken, QString *error)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0) {
        *taken = true;
        return true;
    }
    if (errno == ENOENT) {
        *taken = false;
        return true;
    }
    if (error)
        *error = QStringLiteral("cannot look at %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool holdsBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return JsonSettingsStore::fileExists(path) && file.size() == bytes.size() && file.open(QIODevice::ReadOnly)
           && file.readAll() == bytes;
}

} // namespace

JsonSettingsStore::JsonSettingsStore() = default;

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

QString JsonSettingsStore::unreadableCopyPath(int number)
{
    return number <= 1 ? unreadableCopyPath() : unreadableCopyPath() + QLatin1Char('.') + QString::number(number);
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
    loadSettings();
    loadDeviceConfig();
}

void JsonSettingsStore::loadSettings()
{
    const QString folder = applicationFolder();
    qDebug().noquote() << "application path" << folder;

    const bool inFolder = fileExists(folder + kSettingsFile);
    const QString settingsPath = folder + (inFolder ? kSettingsFile : kSettingsFallbackFile);
    QByteArray settingsBytes;
    QString problem;
    QString readError;
    const bool opened = readWhole(settingsPath, &settingsBytes, &readError);
    const bool exists = inFolder || QFileInfo::exists(settingsPath);
    if (!opened && exists)
        problem = QStringLiteral("cannot be read (%1)").arg(readError);

    QJsonParseError parseError;
    m_document = QJsonDocument::fromJson(settingsBytes, &parseError);
    const int controlCharacter = m_document.isObject() ? rawControlCharacterOffset(settingsBytes) : -1;
    if (controlCharacter >= 0)
        m_document = QJsonDocument();
    m_settings = m_document.object();
    m_settingsUnreadable = inFolder && !settingsBytes.trimmed().isEmpty() && !m_document.isObject();
    m_unreadableBytes = m_settingsUnreadable ? settingsBytes : QByteArray();
    m_settingsUnopenable = inFolder && !opened;
    m_settingsInFolder = inFolder && m_document.isObject();
    if (!problem.isEmpty() || !exists) {
        // Said above, or a missing file: a unit that was never set.
    } else if (settingsBytes.trimmed().isEmpty()) {
        problem = QStringLiteral("is empty");
    } else if (parseError.error != QJsonParseError::NoError) {
        problem = QStringLiteral("is not valid JSON (%1 near byte %2)").arg(parseError.errorString()).arg(parseError.offset);
    } else if (controlCharacter >= 0) {
        problem = QStringLiteral("is not valid JSON (unescaped control character in a string near byte %1)")
                      .arg(controlCharacter);
    } else if (!m_document.isObject()) {
        problem = QStringLiteral("holds no JSON object");
    }
    reportUnreadableSettings(settingsPath, inFolder, problem, settingsBytes);
}

void JsonSettingsStore::loadDeviceConfig()
{
    const QByteArray deviceConfigBytes = readFile(kDeviceConfigFile);
    // The settings themselves are not printed: they hold the installer's and
    // the customer's contact details and the network settings.
    m_deviceConfig = QJsonDocument::fromJson(deviceConfigBytes).object();
}

void JsonSettingsStore::reportUnreadableSettings(const QString &path, bool inFolder, const QString &problem,
                                                 const QByteArray &bytes)
{
    Reports &reported = reports();
    QMutexLocker lock(&reported.mutex);
    if (problem.isEmpty()) {
        reported.files.remove(path);
        m_unreadableKept = false;
        return;
    }
    // Once for each bad state of the file, not at every access.
    const QPair<QString, QByteArray> state(problem, bytes);
    const auto last = reported.files.constFind(path);
    if (last != reported.files.constEnd() && *last == state)
        return;
    reported.files.insert(path, state);

    QString copy;
    if (m_settingsUnreadable) {
        QString kept;
        QString error;
        m_unreadableKept = keepUnreadableSettingsAside(bytes, &kept, &error);
        copy = m_unreadableKept ? QStringLiteral("its bytes are kept in %1").arg(kept)
                                : QStringLiteral("keeping its bytes in %1 failed (%2), so it is not replaced")
                                      .arg(kept, error);
    } else if (m_settingsUnopenable) {
        const QString kept = freeCopyPath();
        copy = QStringLiteral("it is moved to %1 before anything is saved")
                   .arg(kept.isEmpty() ? unreadableCopyPath() : kept);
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
    if (fileName == kSettingsName) {
        loadSettings();
        const auto unsaved = m_unsaved.constFind(key);
        return unsaved != m_unsaved.constEnd() ? *unsaved : textOf(m_settings, key);
    }
    if (fileName == kDeviceConfigName) {
        loadDeviceConfig();
        return m_deviceConfig.value(key).toString();
    }
    qDebug() << "Unknown file";
    return QString();
}

QString JsonSettingsStore::textOf(const QJsonObject &settings, const QString &key)
{
    const QJsonValue value = settings.value(key);
    if (value.isString() || value.isUndefined())
        return value.toString();
    const QString path = applicationFolder() + kSettingsFile;
    Reports &reported = reports();
    QMutexLocker lock(&reported.mutex);
    const QString reportKey = path + QLatin1Char('\n') + key;
    if (!reported.keys.contains(reportKey)) {
        reported.keys.insert(reportKey);
        LOGQ(LogLevel::Warning,
             QStringLiteral("Settings file %1: the value of \"%2\" is %3, not text; it reads as unset")
                 .arg(path, key, jsonText(value)));
    }
    return value.toString();
}

bool JsonSettingsStore::write(const QString &fileName, const QString &key, const QString &value)
{
    if (fileName == kDeviceConfigName)
        return true;
    if (fileName != kSettingsName) {
        qDebug() << "Unknown file";
        return true;
    }
    if (writeSettings(key, value)) {
        m_unsaved.remove(key);
        return true;
    }
    m_unsaved.insert(key, value);
    return false;
}

bool JsonSettingsStore::writeSettings(const QString &key, const QString &value)
{
    loadSettings();

    // What cannot be read is not destroyed unseen.
    if (m_settingsUnreadable && !m_unreadableKept) {
        QString kept;
        m_unreadableKept = keepUnreadableSettingsAside(m_unreadableBytes, &kept, nullptr);
        if (!m_unreadableKept)
            return false;
    }
    if (m_settingsUnopenable && !moveUnopenableSettingsAside())
        return false;

    // The file already says so: nothing to replace.
    const QJsonValue stored = m_settings.value(key);
    if (m_settingsInFolder && stored.isString() && stored.toString() == value)
        return true;

    QJsonDocument document = m_document;
    QJsonObject object = document.object();
    object.insert(key, value);
    document.setObject(object);
    const QString path = applicationFolder() + kSettingsFile;
    QString error;
    if (writeFileDurably(path, document.toJson(QJsonDocument::Indented), &error)) {
        m_writeFailureReported = false;
        return true;
    }
    if (!m_writeFailureReported) {
        m_writeFailureReported = true;
        LOGQ(LogLevel::Error,
             QStringLiteral("Settings file %1 cannot be written (%2); the change is not stored").arg(path, error));
    }
    return false;
}

bool JsonSettingsStore::keepUnreadableSettingsAside(const QByteArray &bytes, QString *kept, QString *error)
{
    QMutexLocker lock(&keptCopiesMutex());
    // Written once, under the first copy's temporary name (the one the
    // start's clean-up knows), then given the first free name; a name taken
    // meanwhile is never replaced.
    DurableFile copy(unreadableCopyPath());
    bool written = false;
    for (int number = 1;; ++number) {
        *kept = unreadableCopyPath(number);
        // An earlier start, or another store of this run, kept them.
        if (holdsBytes(*kept, bytes))
            return true;
        if (!written && !(copy.open() && copy.write(bytes)))
            break;
        written = true;
        if (copy.commitAsNew(*kept))
            return true;
        if (!copy.nameTaken())
            break;
    }
    if (error)
        *error = copy.errorString();
    return false;
}

QString JsonSettingsStore::freeCopyPath(QString *error)
{
    for (int number = 1;; ++number) {
        const QString path = unreadableCopyPath(number);
        bool taken = false;
        if (!nameTaken(path, &taken, error))
            return QString();
        if (!taken)
            return path;
    }
}

bool JsonSettingsStore::moveUnopenableSettingsAside()
{
    const QString path = applicationFolder() + kSettingsFile;
    QMutexLocker lock(&keptCopiesMutex());
    QString error;
    QString kept;
    bool taken = true;
    for (int number = 1; taken; ++number) {
        kept = unreadableCopyPath(number);
        if (renameDurablyAsNew(path, kept, &taken, &error)) {
            m_settingsUnopenable = false;
            return true;
        }
    }
    if (!m_writeFailureReported) {
        m_writeFailureReported = true;
        LOGQ(LogLevel::Error, QStringLiteral("Settings file %1 cannot be moved to %2 (%3), so it is not replaced; "
                                             "the change is not stored")
                                  .arg(path, kept, error));
    }
    return false;
}
