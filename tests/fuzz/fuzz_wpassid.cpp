// The decoders of network names in the Wi-Fi supplicant's replies: escaped
// and hexadecimal names give at most 32 bytes and no zero byte, an odd count
// of hexadecimal digits gives nothing, and a decoded name written in
// hexadecimal reads back the same.

#include "fuzzcheck.h"
#include "hardware/wpareplies.h"

#include <QString>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    const std::string escaped = WpaReplies::decodeEscapedSsid(text);
    FUZZ_CHECK(escaped.size() <= 32);
    FUZZ_CHECK(escaped.find('\0') == std::string::npos);

    const std::string hex = WpaReplies::decodeHexSsid(text);
    FUZZ_CHECK(hex.size() <= 32);
    FUZZ_CHECK(hex.find('\0') == std::string::npos);
    if (text.size() % 2 != 0)
        FUZZ_CHECK(hex.empty());

    static const char digits[] = "0123456789abcdef";
    std::string written;
    for (const char c : escaped) {
        written += digits[static_cast<unsigned char>(c) >> 4];
        written += digits[static_cast<unsigned char>(c) & 0x0F];
    }
    FUZZ_CHECK(WpaReplies::decodeHexSsid(written) == escaped);
    FUZZ_CHECK(WpaReplies::parseNetworkSsid(written) == escaped);

    // A reply line ends at the reply's first zero byte.
    const std::string line = WpaReplies::parseNetworkSsid(text.substr(0, text.find('\0')));
    FUZZ_CHECK(line.find('\0') == std::string::npos);
    FUZZ_CHECK(QString::fromStdString(line).size() <= 32);
    return 0;
}
