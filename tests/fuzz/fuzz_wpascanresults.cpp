// The Wi-Fi supplicant's scan results as the controller reads them (the
// reply up to its first zero byte, at most 2047 bytes): every network read
// has a name of at most 32 bytes without a zero byte, and comes from a line
// of its own.

#include "fuzzcheck.h"
#include "hardware/wpareplies.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string reply(reinterpret_cast<const char *>(data), std::min<size_t>(size, 2047));
    reply = reply.substr(0, reply.find('\0'));

    ApArray list(1);
    WpaReplies::parseScanResults(reply, list);
    FUZZ_CHECK(list.size() - 1 <= size_t(std::count(reply.begin(), reply.end(), '\n')));
    for (size_t i = 1; i < list.size(); ++i) {
        const Wifi_AP &ap = list[i];
        FUZZ_CHECK(ap.SSID.size() <= 32);
        FUZZ_CHECK(ap.SSID.find('\0') == std::string::npos);
        FUZZ_CHECK(ap.BSSID.find_first_of("\t\n") == std::string::npos);
        FUZZ_CHECK(ap.Type.empty());
        FUZZ_CHECK(ap.Sec >= WifiSecurityType::Open && ap.Sec <= WifiSecurityType::WPA2PSK);
    }
    return 0;
}
