#pragma once

#include <cstdint>

// The bus address of the one node that a test talks to on its fake bus, where
// the test needs no other: line 0, node 1.
constexpr uint8_t Line = 0;
constexpr uint8_t NodeId = 1;
