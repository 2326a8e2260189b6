#pragma once

#include "bus/canipgetlistheader.h"
#include "bus/canipgetlistresult.h"
#include "bus/canipresult.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>

// A CANIP router as a sender sees it: whether it serves a message, a request
// that waits for its reply, a one-way delivery to a named plug-in, and two
// requests composed of the waiting one (see CANIPRouterRequests). Failures of
// an exchange come back inside the results. Handle and authentication are
// handed to whatever answers unchanged; the router gives them no meaning.
class ICANIPRouter
{
public:
    virtual ~ICANIPRouter() = default;

    // Payload: a serialised CANIP header, optionally with data.
    virtual bool IsCANIPAvailable(const QByteArray &payload) = 0;
    // Blocks until the reply is in.
    virtual CANIPResult ProcessCANIP(const QByteArray &handle, int authentication, const QByteArray &payload) = 0;
    virtual void DeliverCANIP(const QString &pluginName, const QByteArray &handle, const QByteArray &payload) = 0;
    // A read of one datapoint.
    virtual CANIPResult ProcessCANIPDatapoint(const QByteArray &handle, int authentication, uint8_t qosLevel,
                                              uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                              uint8_t subIndex) = 0;
    // Reads many datapoints in at most attempts - 1 passes (0 allows 255).
    virtual CANIPGetListResult ProcessGetList(const QByteArray &handle, int authentication, uint8_t qosLevel,
                                              uint8_t lineId, uint8_t attempts,
                                              const QVector<CANIPGetListHeader> &items) = 0;
};

Q_DECLARE_INTERFACE(ICANIPRouter, "ICANIPRouter")
