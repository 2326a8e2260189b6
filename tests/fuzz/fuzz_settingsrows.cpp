// The commissioning settings rows a restore reads from the working directory.
// Whatever the file holds, only addresses, indexes and sub-indexes a device
// can have are kept, with a value of at least one byte, and what is kept
// reads back the same once written again.

#include "fuzzcheck.h"
#include "system/settingsfileformat.h"

#include <QBuffer>

namespace {

ParsedSettings parse(QByteArray bytes)
{
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    ParsedSettings settings;
    parseSettingsCSV(input, settings);
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ParsedSettings settings = parse(fuzzBytes(data, size));
    QByteArray written;
    for (const auto &node : settings) {
        FUZZ_CHECK(node.first > 0 && node.first <= 0xFF);
        written += settingsMarkerRow();
        for (const auto &object : node.second) {
            FUZZ_CHECK(object.first > 0 && object.first <= 0xFFFF);
            for (const auto &entry : object.second) {
                FUZZ_CHECK(entry.first >= 0 && entry.first <= 0xFF);
                FUZZ_CHECK(!entry.second.empty());
                written += settingsRow(uint8_t(node.first), uint16_t(object.first), uint8_t(entry.first), entry.second);
            }
        }
    }
    FUZZ_CHECK(parse(written) == settings);
    return 0;
}
