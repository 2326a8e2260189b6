#pragma once

#include "bus/ibusquery.h"

#include <QObject>

#include <memory>

class NlKvoQxFrameworkCANIPRouterInterface;
class UnansweredCalls;

// Bus access through the plug-in framework's CANIP router: every operation is
// one ProcessCANIP call of "nl.kvo.qx.framework.CANIPRouter", without cache,
// queue or retry. Blocking forms wait at most 60 s for the router. A router
// that does not answer is logged at the first call it leaves unanswered,
// whichever form, and once a run.
class BusQueryCANIPRouter : public QObject, public IBusQuery
{
    Q_OBJECT
    Q_INTERFACES(IBusQuery)
public:
    explicit BusQueryCANIPRouter(QObject *parent = nullptr);
    ~BusQueryCANIPRouter() override;

    bool getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value) override;
    bool setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value) override;
    void getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback) override;
    void setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                    BusWriteCallback callback) override;
    // Always 255, without a D-Bus call: through the router the unit has no
    // node id of its own.
    uint8_t getOwnNodeId(uint8_t line) override;

    // How long a call waits for the router, in milliseconds.
    int callTimeout() const;

signals:
    // Never emitted: the router reports no resets.
    void hasReset() override;

private:
    NlKvoQxFrameworkCANIPRouterInterface *m_router = nullptr;
    int m_authentication;
    // Within a run of answers that do not decode (logged once per run).
    bool m_undecodableRun = false;
    std::shared_ptr<UnansweredCalls> m_unanswered;
};
