#pragma once

#include <cstdint>

// The ids of the function groups the program treats by name (the id of a
// FunctionGroupTypeId), and the variants that name a group's connection side.
namespace FunctionGroupId {

// A central-heating or hot-water zone.
constexpr uint16_t Zone = 0x0101;
// The primary hot-water circuit.
constexpr uint16_t DhwPrimary = 0x0140;
constexpr uint16_t AutoFilling = 0x030D;
constexpr uint16_t BufferTank = 0x0501;
// Heat producers, the cascade manager, the electrical group.
constexpr uint16_t Producer = 0x1001;
constexpr uint16_t GasCalibration = 0x1020;

} // namespace FunctionGroupId

namespace FunctionGroupVariant {

constexpr uint8_t SideA = 1;
constexpr uint8_t SideB = 2;

} // namespace FunctionGroupVariant
