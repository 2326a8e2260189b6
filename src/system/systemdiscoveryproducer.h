/*
 * Declares the record of one heat producer of a discovered node, with field-wise equality and
 * inequality as its negation.
 */
#pragma once

#include <cstdint>
#include <string>

// One heat producer of a discovered node.
struct SystemDiscoveryProducer
{
    std::string producerIndex;
    uint8_t functionGroupType = 0;
    bool coolingSupported = false;
    bool electricSupported = false;

    bool operator==(const SystemDiscoveryProducer &other) const;
    bool operator!=(const SystemDiscoveryProducer &other) const { return !(*this == other); }
};
