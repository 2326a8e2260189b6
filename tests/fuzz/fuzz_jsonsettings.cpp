// The JSON settings files beside the program and the credentials read from
// the device configuration. Input: a control byte, then the bytes.
// - Control 0: the bytes are "PL5VX7.json". A key written reads back, every
//   other member reads as before, and a file that is no valid JSON object
//   (a control character unescaped inside a string is invalid) is kept
//   aside, byte for byte, before it is replaced.
// - Control 1: the bytes are "DeviceConfig.json"; control 2: the bytes are
//   the text of both credential entries in it. A credential is its default
//   or the whole number its entry's text holds.

#include "bus/frameworkcredentials.h"
#include "foundation/jsonsettingsstore.h"
#include "fuzzcheck.h"
#include "fuzzjson.h"
#include "fuzzprocess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kSettings = QStringLiteral("PL5VX7");
const QString kDeviceConfig = QStringLiteral("DeviceConfig");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a text that Qt's parser took holds a control character inside a
// string that is not written as an escape, which JSON does not allow.
bool rawControlCharacterInString(const QByteArray &bytes)
{
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (!inString) {
            inString = c == '"';
        } else if (escaped) {
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = false;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            return true;
        }
    }
    return false;
}

void checkSettingsFile(const QString &folder, const QByteArray &bytes)
{
    const QString path = folder + QStringLiteral("/PL5VX7.json");
    writeFile(path, bytes);
    QFile::remove(JsonSettingsStore::unreadableCopyPath());

    JsonSettingsStore store;
    // The members as the store reads the file before the write.
    const QByteArray asRead = store.readFile(QStringLiteral("/PL5VX7.json"));
    const QJsonDocument document = QJsonDocument::fromJson(asRead);
    const bool unreadable =
        !asRead.trimmed().isEmpty() && (!document.isObject() || rawControlCharacterInString(asRead));
    QStringList keys = document.object().keys();
    keys.removeAll(QStringLiteral("FuzzWritten"));
    QStringList before;
    for (const QString &key : qAsConst(keys))
        before.append(store.read(kSettings, key));

    FUZZ_CHECK(store.write(kSettings, QStringLiteral("FuzzWritten"), QStringLiteral("written")));
    FUZZ_CHECK(store.read(kSettings, QStringLiteral("FuzzWritten")) == QLatin1String("written"));
    for (int i = 0; i < keys.size(); ++i)
        FUZZ_CHECK(store.read(kSettings, keys.at(i)) == before.at(i));
    FUZZ_CHECK(QFile::exists(JsonSettingsStore::unreadableCopyPath()) == unreadable);
    if (unreadable)
        FUZZ_CHECK(readFile(JsonSettingsStore::unreadableCopyPath()) == bytes);
    // The device configuration is never written.
    FUZZ_CHECK(store.write(kDeviceConfig, QStringLiteral("FuzzWritten"), QStringLiteral("written")));
    FUZZ_CHECK(!QFile::exists(folder + QStringLiteral("/DeviceConfig.json")));
}

// The credential is the default or the number its entry's text holds.
void checkCredential(const char *key, int value, int fallback)
{
    const QString text = JsonSettingsStore().read(kDeviceConfig, QLatin1String(key));
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    FUZZ_CHECK(value == (ok ? number : fallback));
}

void checkCredentials(const QString &folder, const QByteArray &deviceConfig)
{
    const QString path = folder + QStringLiteral("/DeviceConfig.json");
    writeFile(path, deviceConfig);
    checkCredential("CanipDatapointAuthentication", FrameworkCredentials::datapointAuthentication(), 1);
    checkCredential("CanipMessageAuthentication", FrameworkCredentials::messageAuthentication(), 0);
    QFile::remove(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = quietFuzzProcess();
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        checkSettingsFile(folder, bytes);
        break;
    case 1:
        checkCredentials(folder, bytes);
        break;
    default: {
        const QString text = QString::fromUtf8(bytes);
        QJsonObject entries;
        entries.insert(QStringLiteral("CanipDatapointAuthentication"), text);
        entries.insert(QStringLiteral("CanipMessageAuthentication"), text);
        checkCredentials(folder, QJsonDocument(entries).toJson());
        break;
    }
    }
    return 0;
}
