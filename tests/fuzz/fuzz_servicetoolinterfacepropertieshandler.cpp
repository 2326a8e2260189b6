// A device's reply to a properties command. The first input byte is the
// number of datapoints asked for, the second picks an acknowledgement (even)
// or a refusal (odd); the rest is the reply's payload. The answer is one
// record per datapoint asked for, each read from its whole record of the
// reply, or nothing at all.

#include "datapoints/iservicetoolcommandhandler.h"
#include "fuzzcheck.h"
#include "system/servicetoolinterfacepropertieshandler.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ReplyingCommandHandler : public IServiceToolCommandHandler
{
public:
    CommandResponse reply;
    int sent = 0;

    bool sendCommand(uint8_t, uint8_t, std::vector<uint8_t>, ReplyCallback) override { return false; }
    bool sendCommand(uint8_t, uint8_t, ReplyCallback) override { return false; }
    CommandResponse sendCommandSync(uint8_t command, uint8_t subCommand, std::vector<uint8_t> payload) override
    {
        ++sent;
        FUZZ_CHECK(command == 0x2D && subCommand == 9);
        FUZZ_CHECK(payload.size() >= 2 && payload.size() == 2 + 3 * size_t(payload[0]) && payload[1] == 2);
        return reply;
    }
};

int32_t longWord(const Bytes &b, size_t at)
{
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Up to 85 datapoints, so that requests beyond the limit are met too.
    const size_t requested = data[0] % 86;
    ReplyingCommandHandler commands;
    commands.reply.code = data[1] % 2 == 0 ? 6 : 21;
    commands.reply.payload.assign(data + 2, data + size);
    const Bytes &payload = commands.reply.payload;

    std::vector<DatapointId> ids;
    for (size_t i = 0; i < requested; ++i)
        ids.push_back(DatapointId {uint16_t(0x3000 + i), uint8_t(i)});
    const std::vector<DatapointProperties> records =
        ServicetoolInterfacePropertiesHandler(&commands).getDatapointProperties(ids);

    FUZZ_CHECK(commands.sent == (requested <= 82 ? 1 : 0));
    if (records.empty())
        return 0;
    FUZZ_CHECK(commands.reply.code == 6 && records.size() == requested);
    FUZZ_CHECK(payload.size() >= 2 && payload[0] != 0);
    const bool format1 = payload[1] == 1;
    const size_t recordSize = format1 ? 14 : 15;
    FUZZ_CHECK((payload.size() - 2) / recordSize == requested);
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t at = 2 + i * recordSize;
        const DatapointProperties &r = records[i];
        FUZZ_CHECK(r.objectIndex == ids[i].objectIndex && r.subIndex == ids[i].subIndex);
        FUZZ_CHECK(r.minimum == longWord(payload, at + 1));
        FUZZ_CHECK(r.maximum == longWord(payload, at + 5));
        FUZZ_CHECK(r.maxLength == payload[at + 13] && r.increment == payload[at + 13]);
        const uint8_t access = format1 ? 0xFF : payload[at + 14];
        FUZZ_CHECK(r.readAccessLevel == access >> 4 && r.writeAccessLevel == (access & 0x0F));
    }
    return 0;
}
