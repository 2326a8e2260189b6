#pragma once

#include "hardware/wifitypes.h"

#include <string>

// Readers of the Wi-Fi supplicant's control replies. The supplicant escapes
// every byte of a network name that is not printable; the readers undo that
// and store every value as UTF-8 bytes. A network name is at most 32 bytes
// and ends at its first zero byte.
namespace WpaReplies {

// Appends the networks of a scan-results reply (header line, then one line
// per network: BSSID, frequency, signal level, flags and SSID, tab-separated)
// to the list. Lines of another shape, and hidden networks, are skipped.
void parseScanResults(const std::string &reply, ApArray &list);

// Reads a status reply into the status: connected while the state is
// "COMPLETED", with BSSID, SSID and IP address then, and the MAC address in
// every state. False, with Connected false and an empty SSID, when the reply
// has no state line.
bool parseStatus(const std::string &reply, Wifi_NetworkStatus &status);

// The SSID in the reply to the request for the configured network's SSID:
// empty for "FAIL" or anything that is neither a quoted name nor
// hexadecimal.
std::string parseConfiguredSsid(const std::string &reply);

// A name as the supplicant escapes it ("\xNN" for a byte, "\\" for a
// backslash) back to its bytes.
std::string decodeEscapedSsid(const std::string &text);
// A line of the configured-SSID reply: a quoted name, or its bytes in
// hexadecimal.
std::string parseNetworkSsid(const std::string &line);
// Pairs of hexadecimal digits to bytes; empty for an odd count.
std::string decodeHexSsid(const std::string &text);

} // namespace WpaReplies
