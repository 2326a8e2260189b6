/*
 * Converts the custom error parameter to and from four bus bytes: byte0, byte1, then the word low
 * byte first, so word 0x1234 travels as 34 12.
 */
#include "datapoints/kvocustomerrorparamconversion.h"

#include <cstdint>

void KvoCustomErrorParamConversion::decode(KvoCustomErrorParam &out, const std::vector<unsigned char> &raw)
{
    if (raw.size() != 4)
        return;
    out.byte0 = raw[0];
    out.byte1 = raw[1];
    out.word = uint16_t(raw[2] | raw[3] << 8);
}

void KvoCustomErrorParamConversion::encode(std::vector<unsigned char> &out, const KvoCustomErrorParam &value)
{
    out.assign(4, 0);
    out[0] = value.byte0;
    out[1] = value.byte1;
    out[2] = uint8_t(value.word & 0xFF);
    out[3] = uint8_t(value.word >> 8);
}
