/*
 * Decodes exactly as TimeConversion does, but encodes through timeCommandToBytes with the
 * arguments 0x00 and 0x01 instead of the 6-byte form.
 */
#include "datapoints/timeconversion_v3.h"

#include "datapoints/conversions.h"
#include "datapoints/timeconversion.h"

void TimeConversion_V3::decode(KVODate &out, const std::vector<unsigned char> &raw)
{
    TimeConversion::fromBytes(out, raw);
}

void TimeConversion_V3::encode(std::vector<unsigned char> &out, const KVODate &value)
{
    timeCommandToBytes(out, value, 0x00, 0x01);
}
