#pragma once

#include <cstdint>

class IFunctionUnit;

// The datapoints of a consumer's holiday and of its temporary change: a
// primary hot-water circuit of the installation keeps its own (0x365E,
// 0x365F, 0x3660), every other unit a zone's (0x3421, 0x3422, 0x3423).
struct ConsumerPeriodIndexes
{
    uint16_t holidayStart;
    uint16_t holidayEnd;
    uint16_t shortTempChangeEnd;
};

// Those of the unit; a zone's for null.
ConsumerPeriodIndexes consumerPeriodIndexes(IFunctionUnit *functionUnit);
