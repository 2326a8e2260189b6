#pragma once

#include <QObject>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// What passes between the Wi-Fi controllers, the Wi-Fi thread and its
// listeners: security types, access points, connection parameters, the IP
// configuration, the network status and the result codes. Texts are standard
// strings holding UTF-8 bytes; an SSID holds the network name's raw bytes.

// Holds the enumeration of the security types; no object of it is made.
class WifiSecurityType : public QObject
{
    Q_OBJECT

public:
    // A security type is a signed 32-bit value: one of these, or any other
    // number a parameter text carried.
    enum SecurityType : int32_t {
        Unknown = 0,
        Open = 1,
        WEP = 2,
        WPAPSK = 3,
        WPA2PSK = 4,
        WPSPBC = 5,
    };
};

using WifiSecurity = WifiSecurityType::SecurityType;

// "Unkown", "Open", "WEP", "WPAPSK", "WPA2PSK", "WPSPBC", or "Sec???" for
// any other value.
std::string securityName(WifiSecurity security);
std::ostream &operator<<(std::ostream &stream, WifiSecurity security);

// One access point.
struct Wifi_AP
{
    // The hardware address as the supplier of the record writes it.
    std::string BSSID;
    std::string SSID;
    // The frequency the access point was seen on (for example 2437).
    int32_t Channel = 0;
    // Filled by no controller.
    std::string Type;
    // The signal level (negative, for example -75).
    int32_t RSSI = 0;
    WifiSecurity Sec = WifiSecurityType::Unknown;
};

// "Wifi_AP{BSSID: …, SSID: …, Channel: …, Type: …, RSSI: …, Sec: …}"
std::ostream &operator<<(std::ostream &stream, const Wifi_AP &ap);
std::string toText(const Wifi_AP &ap);

// The access points in the order the controller produced them.
using ApArray = std::vector<Wifi_AP>;

// The parameters of a connection request. Through the Wi-Fi thread's queue
// they travel in their text form: the SSID, a line feed, the security name
// (or number), a line feed and the key.
struct Wifi_ConnectParams
{
    std::string SSID;
    WifiSecurity Sec = WifiSecurityType::Unknown;
    // The pass phrase; it never goes into the log.
    std::string Key;

    std::string toText() const;
    // Reads the text form back into this record; false when the text is not
    // of that form. Whatever was read before the fault stays in the record
    // (see the definition for the details).
    bool fromText(const std::string &text);

    // By SSID (byte-wise), then by security type.
    bool operator<(const Wifi_ConnectParams &other) const;
};

std::ostream &operator<<(std::ostream &stream, const Wifi_ConnectParams &params);

// The IP configuration of the link. The controllers fill the address only;
// the net mask and gateway are stored and copied, never read.
struct Wifi_IPConfig
{
    // Dotted form, for example "192.168.1.123".
    std::string address;
    std::string netmask;
    std::string gateway;
};

// The state of the Wi-Fi link, copied by value into the status signal.
struct Wifi_NetworkStatus
{
    // The hardware address of the unit's own Wi-Fi interface.
    std::string MACAddress;
    // True while the interface is associated with a network.
    bool Connected = false;
    // Filled by no controller.
    std::string InterfaceName;
    // The network the interface is associated with: its BSSID and SSID.
    Wifi_AP AccessPoint;
    // Its address.
    Wifi_IPConfig IPConfig;
    // Filled by no controller.
    std::string PrimaryDns;
    std::string SecondaryDns;
    int32_t LinkSpeed = 0;
    int32_t SignalQuality = 0;
};

// The result of every controller operation; 0 is success, anything else a
// failure.
using Wifi_ReturnStatus = int32_t;

namespace WifiResult {
enum : Wifi_ReturnStatus {
    Success = 0,
    // An IP configuration without its address or net mask.
    InvalidParameters = 2,
    // The back end cannot be reached or gave no usable answer, or the network
    // refused the pass phrase.
    Failure = 7,
    // The controller cannot do it, or (from initialise) cannot be used.
    NotAvailable = -1,
};
}
