#pragma once

#include <cstdint>

// The object indexes (and fixed sub-indexes) of the dictionary entries that
// the program reads by name in more than one place.
namespace DatapointIndex {

// Node identity and configuration.
constexpr uint16_t HighestNodeId = 0x1F85;
constexpr uint16_t ConfigurationNumber = 0x3018;
constexpr uint16_t RotarySwitch = 0x5097;
constexpr uint16_t DescriptorTables = 0x502B;
constexpr uint16_t FormatChoices = 0x502C;
constexpr uint16_t SelectedFormat = 0x502D;

// Producer.
constexpr uint16_t ProducerFlowTemperature = 0x5013;
constexpr uint16_t WaterPressure = 0x5016;
constexpr uint16_t OfferedLoadTestModes = 0x504D;
constexpr uint16_t LoadTestMode = 0x50AC;
constexpr uint16_t CascadeFlowTemperatureReceived = 0x570C;

// Zones.
constexpr uint16_t HeatingSetPoints = 0x340C;
constexpr uint16_t HeatingActivityNames = 0x340D;
constexpr uint16_t CoolingActivityNames = 0x3411;
constexpr uint16_t CoolingSetPoints = 0x3412;
constexpr uint16_t ZoneShortTempChangeEnd = 0x3423;
constexpr uint16_t ZoneFlowTemperature = 0x5405;
constexpr uint16_t ZoneFlowSetPoint = 0x5408;
constexpr uint16_t ZoneCurrentActivity = 0x5413;
constexpr uint16_t ZoneHeatingMode = 0x541D;

// Primary hot-water circuit.
constexpr uint16_t DhwPrimaryCurrentActivity = 0x560F;
constexpr int DhwPrimaryCurrentActivitySubIndex = 1;

} // namespace DatapointIndex
