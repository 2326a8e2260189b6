#pragma once

#include "bus/canipgetlistheader.h"
#include "bus/canipgetlistresult.h"
#include "bus/canipresult.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QVector>

#include <cstdint>

class ICANIPRouter;

// The requests every router composes of its own waiting request, called
// through the interface so that each router answers them alike.
class CANIPRouterRequests
{
public:
    // A version 2.0 read of the datapoint; passes on what the router returns
    // or throws.
    static CANIPResult processDatapoint(ICANIPRouter &router, const QByteArray &handle, int authentication,
                                        uint8_t qosLevel, uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                        uint8_t subIndex);

    // Asks for every given item in each pass until none is pending. The
    // counter starts at `attempts` and is decremented before each pass, so n
    // allows n - 1 passes: 1 sends nothing and 0 allows 255. A reply that is
    // an error or not a get-list reply loses its pass; failures are not
    // reported, the result holds what was answered.
    static CANIPGetListResult processGetList(ICANIPRouter &router, const QByteArray &handle, int authentication,
                                             uint8_t qosLevel, uint8_t lineId, uint8_t attempts,
                                             const QVector<CANIPGetListHeader> &items);

    // The request of one pass: a get-list header counting the items modulo
    // 256, then every item.
    static QByteArray getListRequest(uint8_t qosLevel, uint8_t lineId, const QVector<CANIPGetListHeader> &items);

    // Takes the answers of one get-list reply: each item of function 1 whose
    // data is complete is stored (a later answer replaces an earlier one) and
    // its datapoint stops being pending. Items step 8 header bytes plus their
    // length; an item too short to read is skipped. False when the reply is
    // not a get-list reply.
    static bool takeGetListReply(const CANIPResult &reply, QSet<CANIPGetListHeader> *pending,
                                 QHash<CANIPGetListHeader, QByteArray> *answers);
};
