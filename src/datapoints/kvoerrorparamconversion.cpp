/*
 * Converts the error parameter to and from two bus bytes, byte0 then byte1. Encoding keeps only
 * each field's low byte, so 0x0123 goes out as 0x23.
 */
#include "datapoints/kvoerrorparamconversion.h"

#include <cstdint>

void KvoErrorParamConversion::decode(KvoErrorParam &out, const std::vector<unsigned char> &raw)
{
    if (raw.size() != 2)
        return;
    out.byte0 = raw[0];
    out.byte1 = raw[1];
}

void KvoErrorParamConversion::encode(std::vector<unsigned char> &out, const KvoErrorParam &value)
{
    out.assign(2, 0);
    out[0] = uint8_t(value.byte0 & 0xFF);
    out[1] = uint8_t(value.byte1 & 0xFF);
}
