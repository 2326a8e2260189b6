// The node identity lines a restore reads from the working directory: every
// identity read is written as one line again and reads back the same, but for
// the carriage returns a written name leaves out.

#include "fuzzcheck.h"
#include "system/settingsfileformat.h"

#include <QBuffer>

#include <algorithm>

namespace {

std::vector<NodeIdentity> readIdentities(QByteArray bytes)
{
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    std::vector<NodeIdentity> identities;
    readNodeIdentities(input, identities);
    return identities;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<NodeIdentity> identities = readIdentities(fuzzBytes(data, size));
    QByteArray written;
    for (const NodeIdentity &identity : identities) {
        FUZZ_CHECK(identity.displayName.find('\n') == std::string::npos);
        FUZZ_CHECK(identity.displayName.find('\0') == std::string::npos);
        written += nodeIdentityLine(identity);
    }
    const std::vector<NodeIdentity> again = readIdentities(written);
    FUZZ_CHECK(again.size() == identities.size());
    for (size_t i = 0; i < again.size(); ++i) {
        std::string name = identities[i].displayName;
        name.erase(std::remove(name.begin(), name.end(), '\r'), name.end());
        FUZZ_CHECK(again[i].address == identities[i].address);
        FUZZ_CHECK(again[i].deviceType == identities[i].deviceType);
        FUZZ_CHECK(again[i].rotaryButtonSetting == identities[i].rotaryButtonSetting);
        FUZZ_CHECK(again[i].displayName == name);
    }
    return 0;
}
