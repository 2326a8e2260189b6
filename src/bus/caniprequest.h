#pragma once

#include "bus/canipmessage.h"

#include <cstdint>

// A request whose reply the CANIP message handler still has to route.
struct CANIPRequest
{
    enum Kind : uint8_t {
        Write = 1,
        Read = 2,
        Subscription = 3,
    };

    // 255 matches a reply from any node.
    uint8_t node = 0;
    uint16_t objectIdx = 0;
    uint8_t subIdx = 0;
    // A subscription's SUBSCRIBE, sent again when it runs out; default else.
    CANIPMessage message;
    // A ConversionEnumType value; 0 hands the reply's value to nobody.
    int conversion = 0;
    uint8_t kind = 0;
};
