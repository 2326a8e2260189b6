#pragma once

#include "bus/icaniprouter.h"

#include <memory>

class NlKvoQxFrameworkCANIPRouterInterface;

// The plug-in framework's router service "nl.kvo.qx.framework.CANIPRouter" on
// the session bus. Waiting calls use the D-Bus library's default reply
// time-out; nothing is retried and nothing is logged.
class CANIPRouterDBus : public ICANIPRouter
{
public:
    CANIPRouterDBus();
    ~CANIPRouterDBus() override;
    CANIPRouterDBus(const CANIPRouterDBus &) = delete;
    CANIPRouterDBus &operator=(const CANIPRouterDBus &) = delete;

    // False on an error reply.
    bool IsCANIPAvailable(const QByteArray &payload) override;
    // An error reply carries the bus's error name and message.
    CANIPResult ProcessCANIP(const QByteArray &handle, int authentication, const QByteArray &payload) override;
    // Sent without waiting; the reply and any error are ignored.
    void DeliverCANIP(const QString &pluginName, const QByteArray &handle, const QByteArray &payload) override;
    CANIPResult ProcessCANIPDatapoint(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex) override;
    CANIPGetListResult ProcessGetList(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t attempts, const QVector<CANIPGetListHeader> &items) override;

private:
    std::unique_ptr<NlKvoQxFrameworkCANIPRouterInterface> m_router;
};
