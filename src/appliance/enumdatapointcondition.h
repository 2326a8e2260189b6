#pragma once

#include "appliance/conditionvalue.h"

#include <cstdint>

// The value of the unit's enumeration datapoint with the object index at its
// own sub-index (0 when it cannot be read), or -1, with a warning, when the
// unit has no enumeration datapoint there.
int getDatapointValue(uint16_t objectIndex, IFunctionUnit *functionUnit);

// A condition that is the value of one enumeration datapoint of the unit.
template <uint16_t ObjectIndex> class EnumDatapointCondition : public ConditionValue
{
public:
    static constexpr uint16_t objectIndex = ObjectIndex;

protected:
    void update(IFunctionUnit *functionUnit) override { value = getDatapointValue(ObjectIndex, functionUnit); }
};

using OpenThermPresentCondition = EnumDatapointCondition<0x5414>;
using RoomUnitPresentCondition = EnumDatapointCondition<0x5418>;
using OutdoorSensorPresentCondition = EnumDatapointCondition<0x5431>;
using HeatingStrategyCondition = EnumDatapointCondition<0x3471>;
using CascadeTypeCondition = EnumDatapointCondition<0x3706>;
using CascadeCoolingCondition = EnumDatapointCondition<0x5724>;
using CascadePermutationTypeCondition = EnumDatapointCondition<0x373A>;
using CascadeAlgorithmTypeCondition = EnumDatapointCondition<0x370B>;
using BufferStrategyCondition = EnumDatapointCondition<0x3502>;
using DHWTypeCondition = EnumDatapointCondition<0x365B>;
using XelbusMasterCondition = EnumDatapointCondition<0x3044>;
using ZoneCurrentModeCondition = EnumDatapointCondition<0x341F>;
using AutoFillingModeCondition = EnumDatapointCondition<0x304D>;
using ManualHeatDemandModeCondition = EnumDatapointCondition<0x3002>;
