#pragma once

#include "datapoints/dayschedule.h"
#include "datapoints/iparammapper.h"
#include "foundation/kvodate.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BusQueryHandler;

// Makes parameter mappers for datapoints of one node, all over the same bus
// query handler (not owned). Creators without a node id use the current node
// id; those without a sub-index either use the current sub-index. Mappers
// made earlier keep the values they were made with.
class CANIP_KvoConversion
{
public:
    using Callback = std::function<void(IParamMapper *)>;

    explicit CANIP_KvoConversion(BusQueryHandler *busQueryHandler);
    virtual ~CANIP_KvoConversion() = default;

    void setCurrentNodeId(uint8_t nodeId) { m_currentNodeId = nodeId; }
    void setCurrentSubIdx(uint8_t subIdx) { m_currentSubIdx = subIdx; }
    uint8_t getCurrentNodeId() const { return m_currentNodeId; }
    uint8_t getCurrentSubIdx() const { return m_currentSubIdx; }
    BusQueryHandler *getBusQueryHandler() const { return m_busQueryHandler; }

    // The value pointers are the owners' variables; they must outlive the
    // mapper's use.
    std::unique_ptr<IParamMapper> createTimeConversion(uint8_t node, uint16_t idx, uint8_t subIdx, Callback callback,
                                                       KVODate *value);
    std::unique_ptr<IParamMapper> createTimeConversion(uint16_t idx, uint8_t subIdx, Callback callback, KVODate *value);
    std::unique_ptr<IParamMapper> createTimeConversion(uint16_t idx, Callback callback, KVODate *value);

    std::unique_ptr<IParamMapper> createStringConversion(uint8_t node, uint16_t idx, uint8_t subIdx, Callback callback,
                                                         QString *value);
    std::unique_ptr<IParamMapper> createStringConversion(uint16_t idx, uint8_t subIdx, Callback callback,
                                                         QString *value);
    std::unique_ptr<IParamMapper> createStringConversion(uint16_t idx, Callback callback, QString *value);

    std::unique_ptr<IParamMapper> createScheduleConversion(uint8_t node, uint16_t idx, uint8_t subIdx,
                                                           Callback callback, DaySchedule *value);
    std::unique_ptr<IParamMapper> createScheduleConversion(uint16_t idx, uint8_t subIdx, Callback callback,
                                                           DaySchedule *value);
    std::unique_ptr<IParamMapper> createScheduleConversion(uint16_t idx, Callback callback, DaySchedule *value);

    std::unique_ptr<IParamMapper> createNoConversion(uint16_t idx, uint8_t subIdx, Callback callback,
                                                     std::vector<unsigned char> *value);
    std::unique_ptr<IParamMapper> createNoConversion(uint16_t idx, Callback callback,
                                                     std::vector<unsigned char> *value);

private:
    uint8_t m_currentNodeId = 1;
    uint8_t m_currentSubIdx = 1;
    BusQueryHandler *m_busQueryHandler;
};
