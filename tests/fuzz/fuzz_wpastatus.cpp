// The Wi-Fi supplicant's status reply and its reply to the request for the
// configured network's name (the input up to its first zero byte is the
// status, the rest the name reply): only a completed association gives a
// connected status with BSSID and address, a reply without state leaves the
// caller's fields but the two it clears, and names stay within their bounds.

#include "fuzzcheck.h"
#include "hardware/wpareplies.h"

#include <QString>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const size_t zero = input.find('\0');
    const std::string reply = input.substr(0, std::min<size_t>(zero, 2047));
    std::string ssidReply = zero == std::string::npos ? std::string() : input.substr(zero + 1, 2047);
    ssidReply = ssidReply.substr(0, ssidReply.find('\0'));

    Wifi_NetworkStatus status;
    status.MACAddress = "caller";
    status.AccessPoint.SSID = "caller";
    status.Connected = true;
    const bool stated = WpaReplies::parseStatus(reply, status);
    FUZZ_CHECK(stated == (reply.compare(0, 10, "wpa_state=") == 0 || reply.find("\nwpa_state=") != std::string::npos));
    if (!stated) {
        FUZZ_CHECK(!status.Connected && status.AccessPoint.SSID.empty());
        FUZZ_CHECK(status.MACAddress == "caller");
    }
    if (!status.Connected) {
        FUZZ_CHECK(status.AccessPoint.SSID.empty());
        FUZZ_CHECK(status.AccessPoint.BSSID.empty());
        FUZZ_CHECK(status.IPConfig.address.empty());
    }
    FUZZ_CHECK(status.AccessPoint.SSID.size() <= 32);
    FUZZ_CHECK(status.AccessPoint.SSID.find('\0') == std::string::npos);

    const std::string configured = WpaReplies::parseConfiguredSsid(ssidReply);
    FUZZ_CHECK(configured.find('\0') == std::string::npos);
    FUZZ_CHECK(QString::fromStdString(configured).size() <= 32);
    if (ssidReply.compare(0, 4, "FAIL") == 0 && (ssidReply.size() == 4 || ssidReply[4] == '\n'))
        FUZZ_CHECK(configured.empty());
    return 0;
}
