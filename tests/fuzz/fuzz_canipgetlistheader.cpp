// One item of a get-list reply or request: parsing either throws
// CANIPHeaderError or gives an item that writes out and parses back the same.

#include "bus/canipgetlistheader.h"
#include "bus/canipheadererror.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    CANIPGetListHeader item;
    try {
        item = CANIPGetListHeader(bytes);
    } catch (const CANIPHeaderError &) {
        FUZZ_CHECK(bytes.size() < 5);
        return 0;
    }
    FUZZ_CHECK(!item.toString().isEmpty());

    const QByteArray written = item.toByteArray();
    FUZZ_CHECK(written.size() == (item.length ? 8 : 5));
    FUZZ_CHECK(written.left(5) == bytes.left(5));
    const CANIPGetListHeader back(written);
    FUZZ_CHECK(back == item && back.length == item.length);
    FUZZ_CHECK(qHash(back) == qHash(item));
    return 0;
}
