/*
 * Parses the supplicant's text replies into access points, the network status and the configured
 * SSID. Each reply is first taken as Latin-1 and converted to UTF-8, then split into lines and
 * fields. SSIDs are unescaped and then decoded from "\xNN" escapes or from hexadecimal, kept to at
 * most 32 bytes and cut at the first zero byte. Malformed numbers become 0, and malformed lines
 * are skipped.
 */
#include "hardware/wpareplies.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The largest number of bytes a decoded SSID may hold.
const std::size_t kMaxSsidBytes = 32;

// The reply's bytes taken as Latin-1, as UTF-8.
std::string latin1ToUtf8(const std::string &bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // A byte of 0x80 or above becomes two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::vector<std::string> split(const std::string &text, char separator, bool keepEmpty)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // With keepEmpty, "a\t\tb" gives "a", "" and "b"; without it, "a" and "b". A trailing
        // separator adds a last empty part only with keepEmpty.
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (keepEmpty || !part.empty())
            parts.push_back(part);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

bool startsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The rest of the first line that begins with the key (which includes its
// "="); false when no line does.
bool findKey(const std::vector<std::string> &lines, const char *key, std::string &value)
{
    const std::size_t length = std::char_traits<char>::length(key);
    for (const std::string &line : lines) {
        // The first matching line wins. Keys are matched at the start of a line only, so
        // "address=" does not match the line "ip_address=…".
        if (line.compare(0, length, key) == 0) {
            value = line.substr(length);
            return true;
        }
    }
    return false;
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search resumes after the replacement so that it is not matched again: four
        // backslashes become two, not one.
        at += to.size();
    }
}

// The supplicant's escaping of a name as the scan and status replies carry
// it.
std::string unescapeSsid(std::string text)
{
    // Doubled backslashes and escaped quotes are undone first; the "\xNN" escapes that remain are
    // then decoded.
    replaceAll(text, "\\\\", "\\");
    replaceAll(text, "\\\"", "\"");
    return WpaReplies::decodeEscapedSsid(text);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A decimal integer, optionally signed; 0 for anything else or a value out
// of range.
int32_t decimal(const std::string &text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    if (i == text.size())
        return 0;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = value * 10 + (text[i] - '0');
        // One past the maximum is let through so that "-2147483648" can be read; "+2147483648" is
        // then refused by the check below.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(value);
}

WifiSecurity securityOfFlags(const std::string &flags)
{
    // "[WPA2" is tested before "[WPA" because "[WPA" is its prefix. Only the first flag counts:
    // "[WPA-PSK-CCMP][WPA2-PSK-CCMP][ESS]" gives WPAPSK.
    if (startsWith(flags, "[WEP"))
        return WifiSecurityType::WEP;
    if (startsWith(flags, "[WPA2"))
        return WifiSecurityType::WPA2PSK;
    if (startsWith(flags, "[WPA"))
        return WifiSecurityType::WPAPSK;
    return WifiSecurityType::Open;
}

std::string upToZeroByte(std::string bytes)
{
    // The name ends at its first zero byte: "ab\0c" gives "ab".
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    return bytes;
}

} // namespace

namespace WpaReplies {

void parseScanResults(const std::string &reply, ApArray &list)
{
    // Empty lines are dropped, so a trailing line feed adds no row.
    const std::vector<std::string> lines = split(latin1ToUtf8(reply), '\n', false);
    // The first line is the column header.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> columns = split(lines[i], '\t', true);
        // The SSID is the fifth column, so it can hold no tab.
        if (columns.size() != 5)
            continue;
        const std::string &ssid = columns[4];
        // These are hidden networks: no name, or a name whose first byte is zero.
        if (ssid.empty() || startsWith(ssid, "\\x00"))
            continue;
        Wifi_AP ap;
        ap.BSSID = columns[0];
        ap.SSID = unescapeSsid(ssid);
        // Non-numeric fields become 0 through decimal.
        ap.Channel = decimal(columns[1]);
        ap.RSSI = decimal(columns[2]);
        ap.Sec = securityOfFlags(columns[3]);
        list.push_back(ap);
    }
}

bool parseStatus(const std::string &reply, Wifi_NetworkStatus &status)
{
    const std::vector<std::string> lines = split(latin1ToUtf8(reply), '\n', true);
    // Only Connected and the SSID are reset. BSSID, IP address and MAC address keep their earlier
    // values when the reply has no line for them.
    status.Connected = false;
    status.AccessPoint.SSID.clear();

    std::string state;
    if (!findKey(lines, "wpa_state=", state))
        return false;
    std::string value;
    if (state == "COMPLETED") {
        status.Connected = true;
        if (findKey(lines, "bssid=", value))
            status.AccessPoint.BSSID = value;
        if (findKey(lines, "ssid=", value))
            status.AccessPoint.SSID = unescapeSsid(value);
        if (findKey(lines, "ip_address=", value))
            status.IPConfig.address = value;
    }
    // The unit's own MAC address is read whether or not the unit is connected.
    if (findKey(lines, "address=", value))
        status.MACAddress = value;
    return true;
}

std::string parseConfiguredSsid(const std::string &reply)
{
    // Only the first line of the reply counts.
    const std::string line = reply.substr(0, reply.find('\n'));
    if (line == "FAIL")
        return std::string();
    return parseNetworkSsid(line);
}

std::string decodeEscapedSsid(const std::string &text)
{
    std::string bytes;
    std::size_t i = 0;
    // Decoding stops at 32 bytes, so a 40-character plain name keeps its first 32.
    while (i < text.size() && bytes.size() < kMaxSsidBytes) {
        const char c = text[i];
        // An escape needs all four characters, "\xNN"; a short "\x4" at the end is copied as it
        // stands.
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'x' && text.size() - i >= 4) {
            const int high = hexValue(text[i + 2]);
            const int low = hexValue(text[i + 3]);
            // Not an escape the supplicant writes: a question mark stands in.
            bytes += high < 0 || low < 0 ? '?' : static_cast<char>(high * 16 + low);
            i += 4;
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            i += 2;
        } else {
            bytes += c;
            i += 1;
        }
    }
    return upToZeroByte(bytes);
}

std::string parseNetworkSsid(const std::string &line)
{
    // The reply is decoded as UTF-8, so the length checks below count UTF-16 units rather than
    // bytes.
    const QString text = QString::fromUtf8(line.data(), int(line.size()));
    if (text.size() < 2)
        return std::string();
    // A quoted name needs at least one character between the quotes. The line "\"\"" falls through
    // to the hex check, where a quote fails, so it gives an empty name.
    if (text.size() > 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
        QString name = text.mid(1, text.size() - 2);
        if (name.size() > int(kMaxSsidBytes)) {
            int length = int(kMaxSsidBytes);
            // Never half a character.
            if (name.at(length - 1).isHighSurrogate())
                --length;
            name.truncate(length);
        }
        return name.toStdString();
    }
    // Any other line must be all hexadecimal digits: "616263" gives "abc".
    for (const QChar c : text) {
        if (c.unicode() > 0x7F || hexValue(char(c.unicode())) < 0)
            return std::string();
    }
    return decodeHexSsid(line);
}

std::string decodeHexSsid(const std::string &text)
{
    // An empty or odd-length text gives an empty result: "abc" does.
    if (text.empty() || text.size() % 2 != 0)
        return std::string();
    std::string bytes;
    for (std::size_t i = 0; i + 1 < text.size() && bytes.size() < kMaxSsidBytes; i += 2) {
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        // A single pair that is not hexadecimal empties the whole result.
        if (high < 0 || low < 0)
            return std::string();
        bytes += static_cast<char>(high * 16 + low);
    }
    return upToZeroByte(bytes);
}

} // namespace WpaReplies
