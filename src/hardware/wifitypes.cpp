/*
 * Converts Wi-Fi security types to names and back, prints access points, and turns connection
 * parameters into their three-line text form and back. One table, indexed by the enum value,
 * supplies the names, so securityName and fromText use the same spellings. fromText reads the
 * security line either as a decimal number or as one of those names, and it reads the key even
 * when that line was not understood.
 */
#include "hardware/wifitypes.h"

#include <limits>
#include <sstream>

namespace {

const char *const kSecurityNames[] = {"Unkown", "Open", "WEP", "WPAPSK", "WPA2PSK", "WPSPBC"};
// The table's length: every value at or past it has no name.
const uint32_t kSecurityCount = sizeof(kSecurityNames) / sizeof(kSecurityNames[0]);

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number at the start of the field (which begins with a digit);
// false when it does not fit a signed 32-bit value.
bool leadingNumber(const std::string &field, int32_t &value)
{
    // The number is held in 64 bits so that the digit that takes it past the 32-bit maximum is
    // caught before it wraps; "2147483648" fails at its last digit.
    int64_t number = 0;
    for (const char c : field) {
        if (!isDigit(c))
            break;
        number = number * 10 + (c - '0');
        if (number > std::numeric_limits<int32_t>::max())
            return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

} // namespace

std::string securityName(WifiSecurity security)
{
    const uint32_t index = static_cast<uint32_t>(security);
    return index < kSecurityCount ? kSecurityNames[index] : "Sec???";
}

std::ostream &operator<<(std::ostream &stream, WifiSecurity security)
{
    return stream << securityName(security);
}

std::ostream &operator<<(std::ostream &stream, const Wifi_AP &ap)
{
    return stream << "Wifi_AP{" << "BSSID: " << ap.BSSID << ", SSID: " << ap.SSID
                  << ", Channel: " << static_cast<uint32_t>(ap.Channel) << ", Type: " << ap.Type
                  << ", RSSI: " << ap.RSSI << ", Sec: " << ap.Sec << "}";
}

std::string toText(const Wifi_AP &ap)
{
    std::ostringstream text;
    text << ap;
    return text.str();
}

std::string Wifi_ConnectParams::toText() const
{
    // fromText takes the SSID up to the first line feed and the key from after the second, so the
    // key may hold line feeds but the SSID may not.
    return SSID + '\n' + securityName(Sec) + '\n' + Key;
}

bool Wifi_ConnectParams::fromText(const std::string &text)
{
    const std::size_t first = text.find('\n');
    if (first == std::string::npos)
        return false;
    SSID = text.substr(0, first);
    const std::size_t second = text.find('\n', first + 1);
    if (second == std::string::npos)
        return false;

    const std::string field = text.substr(first + 1, second - first - 1);
    bool result = false;
    // A field that starts with a digit is read as a number, and any trailing non-digits are
    // ignored: "4" gives WPA2PSK and "7x" gives 7. A number above 2147483647 makes the result
    // false and leaves Sec as it was.
    if (!field.empty() && isDigit(field.front())) {
        int32_t number = 0;
        result = leadingNumber(field, number);
        if (result)
            Sec = static_cast<WifiSecurity>(number);
    } else {
        // A name that matches no entry leaves Sec as Unknown and the result false; the key below
        // is still read.
        Sec = WifiSecurityType::Unknown;
        for (uint32_t value = 0; value < kSecurityCount; ++value) {
            if (field == kSecurityNames[value]) {
                Sec = static_cast<WifiSecurity>(value);
                result = true;
                break;
            }
        }
    }
    Key = text.substr(second + 1);
    return result;
}

bool Wifi_ConnectParams::operator<(const Wifi_ConnectParams &other) const
{
    if (SSID != other.SSID)
        return SSID < other.SSID;
    // Security types compare as their numbers, so with equal SSIDs Open (1) sorts before WEP (2).
    return Sec < other.Sec;
}

std::ostream &operator<<(std::ostream &stream, const Wifi_ConnectParams &params)
{
    return stream << params.toText();
}
