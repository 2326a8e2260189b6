#pragma once

#include "datapoints/parammapper.h"
#include "foundation/kvodate.h"

#include <vector>

// Reads the 6-byte time of day; writes the 8-byte time command of kind 0x03.
class TimeConversionRTCUpdate_V3 : public ParamMapperTemplate<KVODate, std::vector<unsigned char>>
{
public:
    using ParamMapperTemplate::ParamMapperTemplate;

    void decode(KVODate &out, const std::vector<unsigned char> &raw) override;
    void encode(std::vector<unsigned char> &out, const KVODate &value) override;
};
