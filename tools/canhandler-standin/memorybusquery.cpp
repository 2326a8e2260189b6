/*
 * Keeps datapoints in a std::map keyed by line, node, index and subindex, so a value written
 * through setCanData is what a later getCanData with the same four numbers returns. The callback
 * forms run the direct forms and pass the outcome, with an error text, to DeferredAnswer.
 */
#include "memorybusquery.h"

#include "bus/deferredanswer.h"

MemoryBusQuery::MemoryBusQuery(uint8_t ownNodeId, QObject *parent)
    : QObject(parent)
    , m_ownNodeId(ownNodeId)
{
}

bool MemoryBusQuery::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    const auto it = m_values.find(Key {line, node, index, subIndex});
    // An unknown key and a null output pointer both give false and leave *value untouched.
    if (it == m_values.end() || !value)
        return false;
    *value = it->second;
    return true;
}

bool MemoryBusQuery::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value)
{
    // operator[] inserts or overwrites, so writing a key twice keeps the later value; a write here
    // never fails.
    m_values[Key {line, node, index, subIndex}] = value;
    return true;
}

void MemoryBusQuery::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                                BusReadCallback callback)
{
    QByteArray value;
    const bool ok = getCanData(line, node, index, subIndex, &value);
    DeferredAnswer::read(std::move(callback), ok, value, "No such datapoint");
}

void MemoryBusQuery::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                                BusWriteCallback callback)
{
    const bool written = setCanData(line, node, index, subIndex, value);
    DeferredAnswer::write(std::move(callback), written, "Write failed");
}

// The line is ignored: every line answers the node id given to the constructor.
uint8_t MemoryBusQuery::getOwnNodeId(uint8_t)
{
    return m_ownNodeId;
}
