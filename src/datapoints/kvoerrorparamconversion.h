#pragma once

#include "datapoints/kvoerrorparam.h"
#include "datapoints/parammapper.h"

#include <vector>

// The 2-byte error parameter: byte0, then byte1.
class KvoErrorParamConversion : public ParamMapperTemplate<KvoErrorParam, std::vector<unsigned char>>
{
public:
    using ParamMapperTemplate::ParamMapperTemplate;

    // Needs exactly 2 bytes, else the value stays as it was.
    void decode(KvoErrorParam &out, const std::vector<unsigned char> &raw) override;
    void encode(std::vector<unsigned char> &out, const KvoErrorParam &value) override;
};
