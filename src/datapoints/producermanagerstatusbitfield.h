#pragma once

#include <QMetaType>

#include <array>
#include <cstdint>

// The producer manager's status byte spread out: flags[i] is bit i, 0 or 1.
struct producerManagerStatusBitfield
{
    std::array<uint32_t, 8> flags{};
};

Q_DECLARE_METATYPE(producerManagerStatusBitfield)
