// The bytes as a router's reply to a get-list: the answers taken are whole
// and of function 1, and a second pass is sent exactly when the first left a
// datapoint unanswered. As a get-list request to the in-process router: its
// reply reads back as the values of its table.

#include "bus/canipheader.h"
#include "bus/canipheadererror.h"
#include "bus/caniprouterrequests.h"
#include "bus/caniproutermock.h"
#include "fuzzcheck.h"

#include <iterator>

namespace {

// Asked for as a get-list in asReply and loaded into the mock router's table; an answer to one of
// them is keyed by the same node, object and sub-index with function 1.
const CANIPGetListHeader kItems[] = {
    CANIPGetListHeader(0, 0x10, 0x3410, 2),
    CANIPGetListHeader(0, 0x10, 0x5404, 1),
    CANIPGetListHeader(0, 0x03, 0x0100, 0),
};
// Paired by position with kItems; the empty second value covers a zero-length answer.
const char *const kValues[] = {"AB", "", "xyz"};

// Returns the same fuzzed reply to every ProcessCANIP and counts those calls, while datapoint and
// get-list requests go through CANIPRouterRequests, so requests counts the passes a get-list
// takes.
class ReplayingRouter : public ICANIPRouter
{
public:
    explicit ReplayingRouter(const QByteArray &reply)
        : m_reply(reply)
    {
    }

    int requests = 0;

    bool IsCANIPAvailable(const QByteArray &) override { return true; }
    CANIPResult ProcessCANIP(const QByteArray &, int, const QByteArray &) override
    {
        ++requests;
        return CANIPResult::fromReplyBytes(m_reply);
    }
    void DeliverCANIP(const QString &, const QByteArray &, const QByteArray &) override {}
    CANIPResult ProcessCANIPDatapoint(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex) override
    {
        return CANIPRouterRequests::processDatapoint(*this, handle, authentication, qosLevel, lineId, nodeId,
                                                     objectIndex, subIndex);
    }
    CANIPGetListResult ProcessGetList(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t attempts, const QVector<CANIPGetListHeader> &items) override
    {
        return CANIPRouterRequests::processGetList(*this, handle, authentication, qosLevel, lineId, attempts, items);
    }

private:
    QByteArray m_reply;
};

void asReply(const QByteArray &bytes)
{
    ReplayingRouter router(bytes);
    const QVector<CANIPGetListHeader> items(std::begin(kItems), std::end(kItems));
    // Three attempts are allowed; the checks that follow require no error and no raw data, with
    // each answer whole and of function 1.
    const CANIPGetListResult result = router.ProcessGetList(QByteArray(), 0, 20, 0, 3, items);
    FUZZ_CHECK(!result.isError && result.data.isEmpty());
    for (auto it = result.items.cbegin(); it != result.items.cend(); ++it)
        FUZZ_CHECK(it.key().function == 1 && it.key().length == it.value().size());

    // An item counts as answered only if the result holds its key with function 1.
    bool allAnswered = true;
    for (const CANIPGetListHeader &item : kItems) {
        allAnswered = allAnswered
            && result.items.contains(CANIPGetListHeader(1, item.nodeID, item.objectID, item.subIndex));
    }
    // Exactly one request when every item is answered, and exactly two otherwise, never three.
    FUZZ_CHECK(router.requests == (allAnswered ? 1 : 2));
}

// Bytes whose header does not parse must be refused by the mock router with the error name
// "CANIPHeader error".
void asRequestToTheInProcessRouter(const QByteArray &bytes)
{
    CANIPHeader header;
    try {
        header = CANIPHeader(bytes);
    } catch (const CANIPHeaderError &) {
        CANIPRouterMock router;
        const CANIPResult result = router.ProcessCANIP(QByteArray(), 0, bytes);
        FUZZ_CHECK(result.isError && result.errorName == QLatin1String("CANIPHeader error"));
        return;
    }
    // Reads and writes are table lookups; a get-list is decoded item by item.
    if (header.function != CANIP_FUNCTION_GETLIST)
        return;

    // The table is filled before processing, so a get-list can only be answered from these three
    // values.
    CANIPRouterMock router;
    for (int index = 0; index < 3; ++index)
        router.setDatapoint(kItems[index], QByteArray(kValues[index]));
    const CANIPResult reply = router.ProcessCANIP(QByteArray(), 0, bytes);
    FUZZ_CHECK(!reply.isError && reply.header.function == CANIP_FUNCTION_GETLIST_RESP);

    QSet<CANIPGetListHeader> pending;
    QHash<CANIPGetListHeader, QByteArray> answers;
    const bool taken = CANIPRouterRequests::takeGetListReply(reply, &pending, &answers);
    // The reply is taken only when the request's type is CANIP_MESSAGE_DATAPOINT.
    FUZZ_CHECK(taken == (header.type == CANIP_MESSAGE_DATAPOINT));
    if (!taken)
        return;
    // No answers exactly when the reply announces no items, and never more answers than announced
    // items.
    FUZZ_CHECK(answers.isEmpty() == (reply.header.nrOfItems == 0));
    FUZZ_CHECK(answers.size() <= reply.header.nrOfItems);
    // Each answer must match a table item by node, object and sub-index, whatever its function,
    // and must carry that item's value.
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        bool known = false;
        for (int index = 0; index < 3; ++index) {
            const CANIPGetListHeader &item = kItems[index];
            if (it.key().nodeID == item.nodeID && it.key().objectID == item.objectID
                && it.key().subIndex == item.subIndex) {
                known = true;
                FUZZ_CHECK(it.value() == QByteArray(kValues[index]));
            }
        }
        FUZZ_CHECK(known);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    // Each input is tried both as a reply and as a request.
    asReply(bytes);
    asRequestToTheInProcessRouter(bytes);
    return 0;
}
