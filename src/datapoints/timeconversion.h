#pragma once

#include "datapoints/parammapper.h"
#include "foundation/kvodate.h"

#include <vector>

// The 6-byte time of day (datapoint type 11): milliseconds since midnight
// (4 bytes, the upper four bits ignored when read) and days since 1 January
// 1984 (2 bytes), little-endian. Six zero bytes mean "not set". The calendar
// counts every year divisible by 4 as a leap year.
class TimeConversion : public ParamMapperTemplate<KVODate, std::vector<unsigned char>>
{
public:
    using ParamMapperTemplate::ParamMapperTemplate;

    static constexpr int kSize = 6;

    // Needs exactly 6 bytes, else the output stays as it was.
    static void fromBytes(KVODate &out, const std::vector<unsigned char> &raw);
    // Always 6 bytes; zero for a date the form cannot hold (before 1984, or a
    // month outside 1..12).
    static void toBytes(std::vector<unsigned char> &raw, const KVODate &value);
    static bool isEncodable(const KVODate &value);

    void decode(KVODate &out, const std::vector<unsigned char> &raw) override;
    void encode(std::vector<unsigned char> &out, const KVODate &value) override;
};
