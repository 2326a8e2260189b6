/*
 * Copies structure bytes unchanged in both directions: fromBytes replaces only the value's bytes,
 * toBytes overwrites the output with them, and decode and encode just forward to these.
 */
#include "datapoints/structconversion.h"

void StructConversion::fromBytes(KVOstruct &out, const std::vector<unsigned char> &raw)
{
    out.bytes = raw;
}

void StructConversion::toBytes(std::vector<unsigned char> &raw, const KVOstruct &value)
{
    raw = value.bytes;
}

void StructConversion::decode(KVOstruct &out, const std::vector<unsigned char> &raw)
{
    fromBytes(out, raw);
}

void StructConversion::encode(std::vector<unsigned char> &out, const KVOstruct &value)
{
    toBytes(out, value);
}
