// An answer of the framework's router (or the sibling plug-in) to a datapoint
// read or write, as the blocking and the asynchronous bus accesses take it,
// and as a whole reply of the router interface. All agree with the header
// codec: an answer whose header does not decode is refused by every form and
// starts a run of such answers; an acknowledged read keeps exactly the bytes
// after the header, any other function keeps the whole answer.

#include "bus/canipdatapointexchange.h"
#include "bus/canipheader.h"
#include "bus/canipheadererror.h"
#include "bus/canipresult.h"
#include "fuzzcheck.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray answer = fuzzBytes(data, size);
    std::optional<CANIPHeader> header;
    try {
        header = CANIPHeader(answer);
    } catch (const CANIPHeaderError &) {
    }
    const bool readAcknowledged = header && header->function == CANIP_FUNCTION_READ_RESP;
    const bool writeAcknowledged = header && header->function == CANIP_FUNCTION_WRITE_RESP;
    const QByteArray after = header ? answer.mid(header->byteSize) : QByteArray();

    // The blocking forms, each at the start of a run and within one.
    for (const bool inRun : {false, true}) {
        bool run = inRun;
        QByteArray value = answer;
        FUZZ_CHECK(CANIPDatapointExchange::takeReadAnswer("fuzz", &value, run) == readAcknowledged);
        FUZZ_CHECK(run == !header);
        FUZZ_CHECK(value == (!header ? QByteArray() : readAcknowledged ? after : answer));

        run = inRun;
        FUZZ_CHECK(CANIPDatapointExchange::isWriteAcknowledged("fuzz", answer, run) == writeAcknowledged);
        FUZZ_CHECK(run == !header);
    }

    // The asynchronous forms.
    QByteArray value("unset");
    const std::exception_ptr read = CANIPDatapointExchange::answerOutcome(answer, CANIP_FUNCTION_READ_RESP, &value);
    FUZZ_CHECK(!read == readAcknowledged);
    FUZZ_CHECK(value == (readAcknowledged ? after : QByteArray("unset")));
    FUZZ_CHECK(!CANIPDatapointExchange::answerOutcome(answer, CANIP_FUNCTION_WRITE_RESP, nullptr) == writeAcknowledged);

    // A whole reply of the router interface.
    const CANIPResult result = CANIPResult::fromReplyBytes(answer);
    FUZZ_CHECK(result.isError == (!header || header->function == CANIP_FUNCTION_READ_ERROR));
    FUZZ_CHECK(result.data == after);
    FUZZ_CHECK(result.errorName == (header ? QString() : QStringLiteral("CANIPHeaderError")));
    return 0;
}
