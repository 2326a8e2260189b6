#include "foundation/devicenames.h"

#include "foundation/logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace {

DeviceNameList *nameListInstance = nullptr;
QString nameListProgramDir;
DeviceBlacklist *blacklistInstance = nullptr;
QString blacklistProgramDir;

QString tablePath(const QString &programDir, const char *fileName)
{
    const QString dir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    return dir + QLatin1String("/resources/") + QLatin1String(fileName);
}

// Reads a number as stoi with base 0 does (decimal, 0x hexadecimal or 0
// octal, trailing characters ignored). A line that holds no such number is
// the file's fault, so it is reported by the caller and skipped rather than
// thrown out of the table's construction.
bool readNumber(const QString &text, int32_t *value)
{
    try {
        *value = std::stoi(text.toStdString(), nullptr, 0);
        return true;
    } catch (const std::invalid_argument &) {
    } catch (const std::out_of_range &) {
    }
    return false;
}

// The line without surrounding white space, up to its first NUL.
QString lineText(const QByteArray &raw)
{
    return QString::fromUtf8(raw.trimmed().constData());
}

// The part before a ";" comment, trimmed.
QString beforeComment(const QString &line)
{
    return line.section(QLatin1Char(';'), 0, 0).trimmed();
}

// The lines of a table's file beside the program, as lineText() gives them;
// none when the file does not open.
QStringList tableLines(const QString &programDir, const char *fileName)
{
    QStringList lines;
    QFile file(tablePath(programDir, fileName));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd())
            lines.append(lineText(file.readLine()));
    }
    return lines;
}

} // namespace

DeviceNameList::DeviceNameList()
{
    populate();
}

DeviceNameList *DeviceNameList::instance()
{
    if (!nameListInstance)
        nameListInstance = new DeviceNameList();
    return nameListInstance;
}

void DeviceNameList::resetForTesting(const QString &programDir)
{
    delete nameListInstance;
    nameListInstance = nullptr;
    nameListProgramDir = programDir;
}

QString DeviceNameList::getDeviceName(uint16_t device) const
{
    for (const Entry &entry : m_entries) {
        if (entry.device == device)
            return entry.name;
    }
    return QString();
}

bool DeviceNameList::populate()
{
    if (!m_entries.isEmpty())
        return true;
    int lineNumber = 0;
    for (const QString &line : tableLines(nameListProgramDir, "devicelist.txt")) {
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        const QString text = beforeComment(line);
        if (text.isEmpty()) {
            LOGF(LogLevel::Error, "parse(2) error in line %d; %s", lineNumber, line.toLatin1().constData());
            continue;
        }
        const int blank = text.indexOf(QLatin1Char(' '));
        int32_t number = 0;
        if (blank < 0 || !readNumber(text.left(blank), &number)) {
            LOGF(LogLevel::Error, "parse error in line %d: %s", lineNumber, line.toLatin1().constData());
            continue;
        }
        const QString name = text.mid(blank).trimmed();
        if (name.isEmpty()) {
            LOGF(LogLevel::Error, "parse(2) error in line %d; %s", lineNumber, line.toLatin1().constData());
            continue;
        }
        m_entries.append(Entry {static_cast<uint16_t>(number), name});
    }
    return true;
}

DeviceBlacklist::DeviceBlacklist()
{
    populate();
}

DeviceBlacklist *DeviceBlacklist::instance()
{
    if (!blacklistInstance)
        blacklistInstance = new DeviceBlacklist();
    return blacklistInstance;
}

void DeviceBlacklist::resetForTesting(const QString &programDir)
{
    delete blacklistInstance;
    blacklistInstance = nullptr;
    blacklistProgramDir = programDir;
}

bool DeviceBlacklist::isBlacklisted(const FunctionGroupTypeId &type, uint16_t device) const
{
    const uint32_t packed = type.toKey();
    for (const Entry &entry : m_entries) {
        if (entry.device != kAnyDevice) {
            if (entry.device == device && (entry.key == kNoKey || entry.key == packed))
                return true;
        } else if (entry.key != kNoKey && entry.key == packed) {
            return true;
        }
    }
    return false;
}

bool DeviceBlacklist::populate()
{
    if (!m_entries.isEmpty())
        return true;
    int lineNumber = 0;
    for (const QString &line : tableLines(blacklistProgramDir, "blacklist.txt")) {
        ++lineNumber;
        const QString text = beforeComment(line);
        if (text.isEmpty())
            continue;
        // A single number is a function group on any device; a device
        // number followed by -1 is the whole device.
        const int blank = text.indexOf(QLatin1Char(' '));
        int32_t device = kAnyDevice;
        int32_t key = 0;
        const bool ok = blank < 0
            ? readNumber(text, &key)
            : readNumber(text.left(blank), &device) && readNumber(text.mid(blank).trimmed(), &key);
        if (!ok) {
            LOGF(LogLevel::Error, "parse error in line %d: %s", lineNumber, line.toLatin1().constData());
            continue;
        }
        m_entries.append(Entry {static_cast<uint16_t>(device), static_cast<uint32_t>(key)});
    }
    return true;
}
