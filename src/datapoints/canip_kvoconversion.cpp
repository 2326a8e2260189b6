/*
 * Builds the parameter mappers for time, string, schedule and raw-byte datapoints, each bound to
 * the bus query handler given at construction. Each kind has a full form that takes the object
 * index and sub-index, plus a node for all kinds but raw bytes. Shorter overloads fill the missing
 * parts from m_currentNodeId and m_currentSubIdx, using whatever those hold at the call, and
 * forward to the full form. The caller owns the returned mapper; the value pointer and callback go
 * to it as given.
 */
#include "datapoints/canip_kvoconversion.h"

#include "datapoints/noconversion.h"
#include "datapoints/scheduleconversion.h"
#include "datapoints/stringconversion.h"
#include "datapoints/timeconversion.h"

#include <utility>

CANIP_KvoConversion::CANIP_KvoConversion(BusQueryHandler *busQueryHandler)
    : m_busQueryHandler(busQueryHandler)
{}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createTimeConversion(uint8_t node, uint16_t idx, uint8_t subIdx,
                                                                        Callback callback, KVODate *value)
{
    // The target value pointer goes to the conversion as given, and every mapper built here
    // receives the same handler pointer.
    return std::make_unique<TimeConversion>(node, idx, subIdx, value, std::move(callback), m_busQueryHandler);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createTimeConversion(uint16_t idx, uint8_t subIdx, Callback callback,
                                                                        KVODate *value)
{
    // Takes the node from the factory; e.g. with m_currentNodeId 5, createTimeConversion(0x2000,
    // 1, cb, v) builds a mapper for node 5, index 0x2000, sub-index 1.
    return createTimeConversion(m_currentNodeId, idx, subIdx, std::move(callback), value);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createTimeConversion(uint16_t idx, Callback callback, KVODate *value)
{
    // Both node and sub-index come from the factory's current members.
    return createTimeConversion(m_currentNodeId, idx, m_currentSubIdx, std::move(callback), value);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createStringConversion(uint8_t node, uint16_t idx, uint8_t subIdx,
                                                                          Callback callback, QString *value)
{
    return std::make_unique<StringConversion>(node, idx, subIdx, value, std::move(callback), m_busQueryHandler);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createStringConversion(uint16_t idx, uint8_t subIdx,
                                                                          Callback callback, QString *value)
{
    return createStringConversion(m_currentNodeId, idx, subIdx, std::move(callback), value);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createStringConversion(uint16_t idx, Callback callback,
                                                                          QString *value)
{
    return createStringConversion(m_currentNodeId, idx, m_currentSubIdx, std::move(callback), value);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createScheduleConversion(uint8_t node, uint16_t idx, uint8_t subIdx,
                                                                            Callback callback, DaySchedule *value)
{
    return std::make_unique<ScheduleConversion>(node, idx, subIdx, value, std::move(callback), m_busQueryHandler);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createScheduleConversion(uint16_t idx, uint8_t subIdx,
                                                                            Callback callback, DaySchedule *value)
{
    return createScheduleConversion(m_currentNodeId, idx, subIdx, std::move(callback), value);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createScheduleConversion(uint16_t idx, Callback callback,
                                                                            DaySchedule *value)
{
    return createScheduleConversion(m_currentNodeId, idx, m_currentSubIdx, std::move(callback), value);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createNoConversion(uint16_t idx, uint8_t subIdx, Callback callback,
                                                                      std::vector<unsigned char> *value)
{
    // Unlike the other kinds, raw bytes have no overload taking a node, so they always use
    // m_currentNodeId.
    return std::make_unique<NoConversion<std::vector<unsigned char>>>(m_currentNodeId, idx, subIdx, value,
                                                                      std::move(callback), m_busQueryHandler);
}

std::unique_ptr<IParamMapper> CANIP_KvoConversion::createNoConversion(uint16_t idx, Callback callback,
                                                                      std::vector<unsigned char> *value)
{
    // Takes the sub-index from m_currentSubIdx as well as the node.
    return createNoConversion(idx, m_currentSubIdx, std::move(callback), value);
}
