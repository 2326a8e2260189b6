/*
 * Turns the datapoint and get-list calls of any router into plain ProcessCANIP exchanges, so each
 * router only supplies that one call. A get-list sends all items in one message and repeats it,
 * collecting answers, until every item is answered or the attempts run out. Items never answered
 * are absent from the result.
 */
#include "bus/caniprouterrequests.h"

#include "bus/canipdatapointexchange.h"
#include "bus/canipheadererror.h"
#include "bus/icaniprouter.h"

CANIPResult CANIPRouterRequests::processDatapoint(ICANIPRouter &router, const QByteArray &handle, int authentication,
                                                  uint8_t qosLevel, uint8_t lineId, uint8_t nodeId,
                                                  uint16_t objectIndex, uint8_t subIndex)
{
    return router.ProcessCANIP(
        handle, authentication,
        CANIPDatapointExchange::request(lineId, CANIP_FUNCTION_READ, qosLevel, nodeId, objectIndex, subIndex));
}

QByteArray CANIPRouterRequests::getListRequest(uint8_t qosLevel, uint8_t lineId,
                                               const QVector<CANIPGetListHeader> &items)
{
    const CANIPHeader header(2, 0, lineId, CANIP_MESSAGE_DATAPOINT, CANIP_FUNCTION_GETLIST, qosLevel, 0, 0, 0, 0, 0,
                             0, 0, 0, uint8_t(items.size()));
    QByteArray request = header.toByteArray();
    request.reserve(request.size() + items.size() * CANIPGetListHeader::kReplySize);
    for (const CANIPGetListHeader &item : items)
        request += item.toByteArray();
    return request;
}

CANIPGetListResult CANIPRouterRequests::processGetList(ICANIPRouter &router, const QByteArray &handle,
                                                       int authentication, uint8_t qosLevel, uint8_t lineId,
                                                       uint8_t attempts, const QVector<CANIPGetListHeader> &items)
{
    // Duplicate items collapse in the set, and an empty list returns an empty result without
    // calling the router.
    QSet<CANIPGetListHeader> pending(items.cbegin(), items.cend());
    QHash<CANIPGetListHeader, QByteArray> answers;
    if (pending.isEmpty())
        return CANIPGetListResult::fromItems(answers);

    // Every pass asks for all items, answered or not, so the request is the same each time.
    const QByteArray request = getListRequest(qosLevel, lineId, items);
    uint8_t counter = attempts;
    // The pre-decrement allows attempts minus one calls. For example, 3 gives two calls, 1 gives
    // none, and 0 wraps the byte to 255.
    while (--counter != 0 && !pending.isEmpty())
        takeGetListReply(router.ProcessCANIP(handle, authentication, request), &pending, &answers);
    return CANIPGetListResult::fromItems(answers);
}

bool CANIPRouterRequests::takeGetListReply(const CANIPResult &reply, QSet<CANIPGetListHeader> *pending,
                                           QHash<CANIPGetListHeader, QByteArray> *answers)
{
    // Anything but a get-list response leaves pending and answers untouched.
    if (reply.isError || reply.header.type != CANIP_MESSAGE_DATAPOINT
        || reply.header.function != CANIP_FUNCTION_GETLIST_RESP)
        return false;

    const QByteArray &data = reply.data;
    int offset = 0;
    for (int index = 0; index < reply.header.nrOfItems; ++index) {
        CANIPGetListHeader item;
        try {
            item = CANIPGetListHeader(data.mid(offset, CANIPGetListHeader::kReplySize));
        } catch (const CANIPHeaderError &) {
            continue; // nothing to step over
        }
        const int valueOffset = offset + CANIPGetListHeader::kReplySize;
        // The offset moves on before the function check, so a refused item's value bytes are
        // skipped too. With length 4 at offset 0, the value starts at kReplySize and the next item
        // at kReplySize + 4.
        offset = valueOffset + item.length;
        if (item.function != CANIP_FUNCTION_READ_RESP)
            continue; // a refused read stays pending
        // A value cut short by the end of the reply is no answer.
        if (item.length > 0 && valueOffset + item.length > data.size())
            continue;

        // Replaces the key too, so that its length is that of the value.
        answers->remove(item);
        answers->insert(item, data.mid(valueOffset, item.length));
        // Matching is by node, object and sub-index only, because the reply's function and length
        // differ from the request's. Every pending item for that address is cleared.
        for (auto it = pending->begin(); it != pending->end();) {
            if (it->nodeID == item.nodeID && it->objectID == item.objectID && it->subIndex == item.subIndex)
                it = pending->erase(it);
            else
                ++it;
        }
    }
    // True means only that the reply was a get-list response, even if none of its items could be
    // used.
    return true;
}
