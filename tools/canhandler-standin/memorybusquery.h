/*
 * Declares the in-memory IBusQuery, in which both getCanData forms and both setCanData forms share
 * m_values, and getOwnNodeId answers m_ownNodeId.
 */
#pragma once

#include "bus/ibusquery.h"

#include <QObject>

#include <map>
#include <tuple>

// Datapoints held in memory: what was stored (or written) is what reads see.
class MemoryBusQuery : public QObject, public IBusQuery
{
    Q_OBJECT
    Q_INTERFACES(IBusQuery)
public:
    explicit MemoryBusQuery(uint8_t ownNodeId, QObject *parent = nullptr);

    bool getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value) override;
    bool setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value) override;
    void getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback) override;
    void setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                    BusWriteCallback callback) override;
    uint8_t getOwnNodeId(uint8_t line) override;

signals:
    void hasReset() override;

private:
    using Key = std::tuple<uint8_t, uint8_t, uint16_t, uint8_t>;
    // Keyed by the whole tuple, so two datapoints that differ in any one of the four numbers are
    // stored apart.
    std::map<Key, QByteArray> m_values;
    uint8_t m_ownNodeId;
};
