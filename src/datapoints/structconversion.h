#pragma once

#include "datapoints/kvostruct.h"
#include "datapoints/parammapper.h"

#include <vector>

// Structure values: the bytes go in and out unchanged, of any length; the
// fields are read from them by the value's layout.
class StructConversion : public ParamMapperTemplate<KVOstruct, std::vector<unsigned char>>
{
public:
    using ParamMapperTemplate::ParamMapperTemplate;

    // Replaces the value's bytes; its datapoint stays.
    static void fromBytes(KVOstruct &out, const std::vector<unsigned char> &raw);
    static void toBytes(std::vector<unsigned char> &raw, const KVOstruct &value);

    void decode(KVOstruct &out, const std::vector<unsigned char> &raw) override;
    void encode(std::vector<unsigned char> &out, const KVOstruct &value) override;
};
