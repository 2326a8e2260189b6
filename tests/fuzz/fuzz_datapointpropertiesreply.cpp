// A node's answer to a properties request: a count, the answering node id,
// then 16-byte records. Only records that lie wholly inside the payload are
// read, whatever the count says; each is what the list reader makes of its
// own 16 bytes, and is available.

#include "dictionary/datapointpropertiesreply.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"

#include <QDataStream>

#include <cmath>

namespace {

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadFuzzDictionary();
    const QByteArray bytes = fuzzBytes(data, size);
    const DataPointPropertiesReply reply(bytes);

    if (bytes.size() < DataPointPropertiesReply::kHeaderSize) {
        FUZZ_CHECK(!reply.hasNodeId() && reply.nodeId() == 0 && reply.records().empty());
        return 0;
    }
    FUZZ_CHECK(reply.hasNodeId());
    FUZZ_CHECK(reply.statedCount() == uint8_t(bytes.at(0)) && reply.nodeId() == uint8_t(bytes.at(1)));
    const int whole = (bytes.size() - DataPointPropertiesReply::kHeaderSize) / DataPointPropertiesReply::kRecordSize;
    FUZZ_CHECK(int(reply.records().size()) == std::min(int(reply.statedCount()), whole));

    for (size_t k = 0; k < reply.records().size(); ++k) {
        const DataPointData &read = reply.records()[k];
        const QByteArray own =
            bytes.mid(DataPointPropertiesReply::kHeaderSize + int(k) * DataPointPropertiesReply::kRecordSize,
                      DataPointPropertiesReply::kRecordSize);
        QDataStream stream(own);
        stream.setByteOrder(QDataStream::LittleEndian);
        DataPointData expected(false);
        stream >> expected;
        FUZZ_CHECK(read.isAvailable() && expected.isAvailable());
        FUZZ_CHECK(read.getObjectId() == uint16_t(uint8_t(own.at(0)) | uint8_t(own.at(1)) << 8));
        FUZZ_CHECK(read.getSubIndex() == uint8_t(own.at(2)));
        FUZZ_CHECK(same(read.getMin(), expected.getMin()) && same(read.getMax(), expected.getMax()));
        FUZZ_CHECK(same(read.getDefault(), expected.getDefault()));
        FUZZ_CHECK(same(read.getIncrement(), expected.getIncrement()));
        FUZZ_CHECK(read.getLength() == expected.getLength());
    }
    return 0;
}
