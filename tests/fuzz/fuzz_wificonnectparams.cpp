// Connection parameters in the text form the Wi-Fi thread's queue carries:
// whatever a text gives, written again and read back, is the same record,
// but for a security value without a name, which reads back as 0 and false.

#include "fuzzcheck.h"
#include "hardware/wifitypes.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    Wifi_ConnectParams params;
    const bool read = params.fromText(text);
    if (text.find('\n') == std::string::npos) {
        FUZZ_CHECK(!read && params.SSID.empty() && params.Sec == 0 && params.Key.empty());
        return 0;
    }
    FUZZ_CHECK(params.SSID.find('\n') == std::string::npos);

    const bool named = params.Sec >= WifiSecurityType::Unknown && params.Sec <= WifiSecurityType::WPSPBC;
    Wifi_ConnectParams again;
    FUZZ_CHECK(again.fromText(params.toText()) == named);
    FUZZ_CHECK(again.SSID == params.SSID);
    FUZZ_CHECK(again.Key == params.Key);
    FUZZ_CHECK(again.Sec == (named ? params.Sec : WifiSecurityType::Unknown));
    return 0;
}
