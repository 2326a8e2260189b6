#pragma once

#include "bus/ibusquery.h"

#include <QObject>

class NlKvoQxFrameworkCANIPRouterProducerInterface;

// Bus access through the sibling bus plug-in "nl.kvo.qx.plugins.ZuvPlugin":
// every operation is one OnProcessCANIP call of its producer interface,
// without cache, queue or retry, waiting as long as D-Bus waits by default.
// The asynchronous forms serve line 0 only.
class BusQueryZUVV2 : public QObject, public IBusQuery
{
    Q_OBJECT
    Q_INTERFACES(IBusQuery)
public:
    explicit BusQueryZUVV2(QObject *parent = nullptr);
    ~BusQueryZUVV2() override;

    bool getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value) override;
    bool setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value) override;
    void getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback) override;
    void setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                    BusWriteCallback callback) override;
    // Always 255, without a D-Bus call: through the sibling plug-in the unit
    // has no node id of its own.
    uint8_t getOwnNodeId(uint8_t line) override;

signals:
    // Never emitted: the plug-in reports no resets.
    void hasReset() override;

private:
    NlKvoQxFrameworkCANIPRouterProducerInterface *m_plugin = nullptr;
    int m_authentication;
    // Within a run of answers that do not decode (logged once per run).
    bool m_undecodableRun = false;
};
