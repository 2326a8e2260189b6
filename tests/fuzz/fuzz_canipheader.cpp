// A CANIP header from the bytes of a reply or a request: parsing either throws
// CANIPHeaderError or gives a header that writes out in its own version and
// parses back to the same fields.

#include "bus/canipheader.h"
#include "bus/canipheadererror.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    CANIPHeader header;
    try {
        header = CANIPHeader(bytes);
    } catch (const CANIPHeaderError &) {
        return 0;
    }
    FUZZ_CHECK(!header.toString().isEmpty());
    FUZZ_CHECK(header.byteSize > 0);

    const QByteArray written = header.toByteArray();
    FUZZ_CHECK(!written.isEmpty());
    const CANIPHeader back(written);
    FUZZ_CHECK(back == header);
    FUZZ_CHECK(qHash(back) == qHash(header));
    FUZZ_CHECK(back.versionMajor == header.versionMajor && back.versionMinor == header.versionMinor);
    FUZZ_CHECK(back.qosLevel == header.qosLevel);
    FUZZ_CHECK(back.byteSize == header.byteSize);
    FUZZ_CHECK(back.handle == header.handle && back.nrOfItems == header.nrOfItems);
    FUZZ_CHECK(back.nrOfSamples == header.nrOfSamples);
    return 0;
}
