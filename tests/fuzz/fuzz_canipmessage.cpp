// A CANIP message read from the stream of a reply: the reader takes any bytes,
// and what it read (get-list replies aside, which are never sent) writes out
// and reads back to the same bytes.

#include "bus/canip2function.h"
#include "bus/canipmessage.h"
#include "fuzzcheck.h"

#include <QDebug>

namespace {

CANIPMessage readMessage(const QByteArray &bytes, QDataStream::Status *status)
{
    QDataStream stream(bytes);
    CANIPMessage message;
    stream >> message;
    *status = stream.status();
    return message;
}

QByteArray writeMessage(const CANIPMessage &message)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << message;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    QDataStream::Status status;
    const CANIPMessage message = readMessage(bytes, &status);

    FUZZ_CHECK(!message.toString().isEmpty());
    QString debugText;
    QDebug(&debugText) << message;
    message.getRemainingUpdates();
    message.getThirdPayloadByte();
    for (const CANIPGetListResponseItem &item : message.getGetListResponseItems())
        FUZZ_CHECK(item.data.size() == item.length);

    if (message.getFunctionId() == CANIP_FUNCTION_GETLIST_RESP)
        return 0;

    const QByteArray written = writeMessage(message);
    // Without a missing byte, the message is written back as it came; a
    // get-list request ends with its last item.
    if (status == QDataStream::Ok) {
        FUZZ_CHECK(bytes.startsWith(written));
        FUZZ_CHECK(written == bytes || message.getFunctionId() == CANIP_FUNCTION_GETLIST);
    }
    const CANIPMessage back = readMessage(written, &status);
    FUZZ_CHECK(status == QDataStream::Ok);
    FUZZ_CHECK(writeMessage(back) == written);
    FUZZ_CHECK(back.toString() == message.toString());
    return 0;
}
