#pragma once

#include "bus/ibusquery.h"

#include <QObject>

#include <functional>

class NlKvoQxPluginsCanHandlerInterface;

// Bus access through the CAN handler plug-in on the D-Bus session bus: every
// operation is one call of the plug-in, without cache, queue or retry.
class BusQueryCHPlugin : public QObject, public IBusQuery
{
    Q_OBJECT
    Q_INTERFACES(IBusQuery)
public:
    // Stalls the calling thread for the given time.
    using Pause = std::function<void(unsigned long milliseconds)>;

    explicit BusQueryCHPlugin(QObject *parent = nullptr);
    ~BusQueryCHPlugin() override;

    bool getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value) override;
    bool setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value) override;
    void getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback) override;
    void setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                    BusWriteCallback callback) override;
    // Takes at least 1 s, and 3 s when an id was obtained: the plug-in needs
    // that time before it serves requests under the new id.
    uint8_t getOwnNodeId(uint8_t line) override;

    // Replaces the pauses of getOwnNodeId (tests make them instant).
    void setPause(Pause pause);

signals:
    void hasReset() override;

private:
    NlKvoQxPluginsCanHandlerInterface *m_canHandler = nullptr;
    Pause m_pause;
};
