// A service-tool command's reply as the appliance leaves it at sub-index 3,
// decoded as the command channel decodes it. Bytes too short for the header
// are no reply; otherwise every header field is its byte, a type other than
// 5 and 6 is a refusal, and the payload is every byte after the header but
// the error trailer of a long refusal, whose first two bytes are its error
// codes (a refusal without one gets the codes 3 and 3).

#include "bus/commandhelper.h"
#include "fuzzcheck.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    CommandMessage reply;
    reply.payload = {0xAA};
    const bool parsed = CommandHelper::parseReply(bytes, reply);
    FUZZ_CHECK(parsed == (size >= 6));
    if (!parsed) {
        // Left as it was.
        FUZZ_CHECK(reply.payload == std::vector<uint8_t> {0xAA} && reply.type == 0);
        return 0;
    }

    FUZZ_CHECK(reply.address == bytes[0] && reply.serviceToolAddress == bytes[1]);
    FUZZ_CHECK(reply.length == bytes[3] && reply.command == bytes[4] && reply.subCommand == bytes[5]);
    const bool refusal = bytes[2] != 5 && bytes[2] != 6;
    FUZZ_CHECK(reply.type == (refusal ? 21 : bytes[2]));

    const bool trailer = refusal && bytes[3] > 9 && size >= 10;
    const size_t payloadEnd = trailer ? size - 4 : size;
    FUZZ_CHECK(reply.payload == std::vector<uint8_t>(bytes.begin() + 6, bytes.begin() + long(payloadEnd)));
    if (trailer) {
        FUZZ_CHECK(reply.errorCategory == bytes[size - 4] && reply.errorSubCategory == bytes[size - 3]);
    } else if (refusal) {
        FUZZ_CHECK(reply.errorCategory == 3 && reply.errorSubCategory == 3);
    } else {
        FUZZ_CHECK(reply.errorCategory == 0 && reply.errorSubCategory == 0);
    }
    return 0;
}
