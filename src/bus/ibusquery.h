#pragma once

#include <QByteArray>
#include <QtPlugin>

#include <cstdint>
#include <exception>
#include <functional>

// Completion of an asynchronous read: a null exception pointer means success.
using BusReadCallback = std::function<void(const std::exception_ptr &, const QByteArray &)>;
// Completion of an asynchronous write: a null exception pointer means success.
using BusWriteCallback = std::function<void(const std::exception_ptr &)>;

// The one doorway to single datapoints on the bus, addressed by line, node,
// object index and sub-index; values travel as their raw bytes.
//
// Asynchronous forms never call back from within the call: the call-back runs
// later, exactly once, from the event loop of the calling thread.
class IBusQuery
{
public:
    virtual ~IBusQuery() = default;

    virtual bool getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value) = 0;
    virtual bool setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value) = 0;
    virtual void getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                            BusReadCallback callback) = 0;
    virtual void setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                            BusWriteCallback callback) = 0;
    // 0 while the unit's own node id on the line is not known.
    virtual uint8_t getOwnNodeId(uint8_t line) = 0;

    // Implementations declare this as a Qt signal: the layer below was reset.
    virtual void hasReset() = 0;
};

Q_DECLARE_INTERFACE(IBusQuery, "IBusQuery")
