#pragma once

#include "datapoints/kvocustomerrorparam.h"
#include "datapoints/parammapper.h"

#include <vector>

// The 4-byte custom error parameter: byte0, byte1, then word little-endian.
class KvoCustomErrorParamConversion : public ParamMapperTemplate<KvoCustomErrorParam, std::vector<unsigned char>>
{
public:
    using ParamMapperTemplate::ParamMapperTemplate;

    // Needs exactly 4 bytes, else the value stays as it was.
    void decode(KvoCustomErrorParam &out, const std::vector<unsigned char> &raw) override;
    void encode(std::vector<unsigned char> &out, const KvoCustomErrorParam &value) override;
};
