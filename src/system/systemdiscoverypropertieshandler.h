#pragma once

#include "bus/canipmessage.h"
#include "system/idatapointpropertieshandler.h"

#include <QByteArray>
#include <QObject>

// Asks the system discovery for datapoint properties with one CANIP request
// (object 0x5729, sub-index 2) through the process-wide CANIP message handler,
// and waits for the reply.
class SystemdiscoveryPropertiesHandler : public QObject, public IDatapointPropertiesHandler
{
    Q_OBJECT
public:
    explicit SystemdiscoveryPropertiesHandler(uint8_t nodeId);

    // Empty on any failure, and for more datapoints than the request's signed
    // count byte can carry (127).
    std::vector<DatapointProperties> getDatapointProperties(const std::vector<DatapointId> &ids) override;

    // The request for these datapoints of this node.
    CANIPMessage buildRequest(const std::vector<DatapointId> &ids) const;
    // The records of a reply (one serialised CANIP message): none unless it is
    // a read reply for this node whose size is exactly its entries'.
    std::vector<DatapointProperties> parseReply(const QByteArray &reply) const;

private:
    uint32_t m_nodeId;
};
