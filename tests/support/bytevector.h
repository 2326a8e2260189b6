#pragma once

#include <cstdint>
#include <vector>

// Raw bytes as the bus interfaces of the service tool and the parameter
// mappers take them.
using Bytes = std::vector<uint8_t>;
