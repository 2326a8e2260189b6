/*
 * Writes and reads the text lines of the commissioning settings and node identity files, and ties
 * an identity file to its settings file through a SHA-256 digest line. The writers build single
 * rows. The readers take each line through readLine and skip any line that does not parse, so one
 * bad line never stops a file. settingsDigestLine is both written into an identity file and
 * recomputed by settingsPairOf to tell whether the two files were saved together.
 */
#include "system/settingsfileformat.h"

#include "foundation/logger.h"

#include <QCryptographicHash>
#include <QIODevice>

#include <limits>

namespace {

// The next line without its line feed, read whole however long (a row cut
// short would hand a device part of a value), and cut at a NUL, as no line
// holds one; false at the end of the input.
bool readLine(QIODevice &input, QByteArray &line)
{
    if (input.atEnd())
        return false;
    // Without a maximum size, readLine returns the whole line; a final line without a line feed
    // comes back as it is.
    line = input.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return true;
}

// A number written with its base prefix ("0x" hexadecimal, "0" octal); 0 when
// it does not convert.
qint64 integerOf(const QByteArray &field)
{
    bool ok = false;
    // Base 0 takes the base from the prefix: "0x5074" reads as 0x5074, "010" as 8 and "10" as 10.
    const qint64 value = field.toLongLong(&ok, 0);
    return ok ? value : 0;
}

template <typename T>
bool unsignedOf(const QByteArray &field, T *value)
{
    bool ok = false;
    const qulonglong number = field.toULongLong(&ok, 10);
    // Decimal only; a number beyond the type's maximum fails rather than wrapping, for example 256
    // for a uint8_t.
    if (!ok || number > std::numeric_limits<T>::max())
        return false;
    *value = T(number);
    return true;
}

const QByteArray kDigestPrefix = QByteArrayLiteral("commissioningsettings sha256 ");

} // namespace

QByteArray settingsMarkerRow()
{
    // Its address and index are 0, so parseSettingsCSV skips this row.
    return QByteArrayLiteral("0,0x0000,0,1, ,\n");
}

QByteArray settingsRow(uint8_t address, uint16_t objectIndex, uint8_t subIndex, const std::vector<uint8_t> &value)
{
    // Example: address 130, index 0x5074, sub-index 2 and bytes 0a ff give "130,0x5074,2,0a ff,
    // ,\n". An empty value is written as "00", which reads back as one zero byte.
    QByteArray row = QByteArray::number(address);
    row += ",0x";
    row += QByteArray::number(objectIndex, 16);
    row += ',';
    row += QByteArray::number(subIndex);
    row += ',';
    if (value.empty())
        row += "00";
    else
        row += QByteArray::fromRawData(reinterpret_cast<const char *>(value.data()), int(value.size())).toHex(' ');
    row += ", ,\n";
    return row;
}

void parseSettingsCSV(QIODevice &input, ParsedSettings &settings)
{
    QByteArray line;
    while (readLine(input, line)) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 4)
            continue;
        const qint64 address = integerOf(fields.at(0));
        const qint64 objectIndex = integerOf(fields.at(1));
        const qint64 subIndex = integerOf(fields.at(2));
        // Sub-index 0 is allowed; only the address and object index must be positive.
        if (address <= 0 || objectIndex <= 0)
            continue;
        // Cut to their widths these would name another device or datapoint.
        if (address > 0xFF || objectIndex > 0xFFFF || subIndex < 0 || subIndex > 0xFF)
            continue;
        bool whole = false;
        std::vector<uint8_t> value = getByteVector(fields.at(3), &whole);
        // Part of a value is not the value: better leave the device as it is.
        if (!whole)
            continue;
        // Assigning replaces any earlier row for the same address, index and sub-index.
        settings[int(address)][int(objectIndex)][int(subIndex)] = std::move(value);
    }
}

std::vector<uint8_t> getByteVector(const QByteArray &field, bool *ok)
{
    // n bytes take 3n - 1 characters, so "0a ff" (5 characters) passes; a bad size is only logged
    // and the field is still read.
    if ((field.size() + 1) % 3 != 0)
        LOGF(LogLevel::Error, "Commissioning setting is not saved correctly: %s", field.constData());

    std::vector<uint8_t> bytes;
    bool whole = true;
    // Blanks around the field are trimmed, but two blanks in a row or an empty field give an empty
    // part that fails to convert, so the value is not whole.
    const QList<QByteArray> parts = field.trimmed().split(' ');
    bytes.reserve(size_t(parts.size()));
    for (const QByteArray &part : parts) {
        bool converted = false;
        const short value = part.toShort(&converted, 16);
        if (converted) {
            bytes.push_back(uint8_t(value & 0xFF));
        } else {
            LOGF(LogLevel::Error, "Cannot convert %s as hex", part.constData());
            whole = false;
        }
    }
    if (ok)
        *ok = whole;
    return bytes;
}

QByteArray nodeIdentityLine(const NodeIdentity &identity)
{
    QByteArray line = QByteArray::number(identity.address);
    line += ',';
    line += QByteArray::number(identity.deviceType);
    line += ',';
    line += QByteArray::number(identity.rotaryButtonSetting);
    line += ',';
    QByteArray name = QByteArray::fromStdString(identity.displayName);
    // A line break would end the line inside the name and split the identity.
    name.replace('\r', QByteArray()).replace('\n', QByteArray());
    line += name;
    line += '\n';
    return line;
}

void readNodeIdentities(QIODevice &input, std::vector<NodeIdentity> &identities)
{
    QByteArray line;
    while (readLine(input, line)) {
        const int first = line.indexOf(',');
        const int second = first < 0 ? -1 : line.indexOf(',', first + 1);
        const int third = second < 0 ? -1 : line.indexOf(',', second + 1);
        // A line with fewer than three commas is not an identity line, which is also how the
        // digest line is passed over.
        if (third < 0)
            continue;
        NodeIdentity identity;
        if (!unsignedOf(line.left(first), &identity.address)
            || !unsignedOf(line.mid(first + 1, second - first - 1), &identity.deviceType)
            || !unsignedOf(line.mid(second + 1, third - second - 1), &identity.rotaryButtonSetting))
            continue;
        // The name is everything after the third comma, so "130,3,5,A,B" gives the name "A,B".
        identity.displayName = line.mid(third + 1).toStdString();
        identities.push_back(std::move(identity));
    }
}

QByteArray settingsDigestLine(const QByteArray &settings)
{
    return kDigestPrefix + QCryptographicHash::hash(settings, QCryptographicHash::Sha256).toHex() + '\n';
}

SettingsPair settingsPairOf(const QByteArray &identities, const QByteArray &settings)
{
    // The last digest line in the text counts. Searching with a leading line feed keeps the prefix
    // from matching inside another line, and atStart covers a digest that is the first line.
    const int start = identities.lastIndexOf('\n' + kDigestPrefix);
    const bool atStart = identities.startsWith(kDigestPrefix);
    if (start < 0 && !atStart)
        return SettingsPair::Unmarked;
    const int lineStart = start < 0 ? 0 : start + 1;
    const int end = identities.indexOf('\n', lineStart);
    // The line is taken with its line feed, as settingsDigestLine makes it, so a digest line cut
    // short of its line feed compares as Parted.
    const QByteArray line = identities.mid(lineStart, end < 0 ? -1 : end - lineStart + 1);
    return line == settingsDigestLine(settings) ? SettingsPair::Whole : SettingsPair::Parted;
}
