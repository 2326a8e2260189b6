#pragma once

#include <cstdint>

// The linked-room-unit value of a zone: four bytes on the bus (least
// significant first), handled as one number.
using ZoneLinkedRoomUnit = uint32_t;
