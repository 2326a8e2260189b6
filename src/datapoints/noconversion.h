#pragma once

#include "datapoints/parammapper.h"

// A mapper that hands the datapoint's raw form through unchanged.
template <typename T> class NoConversion : public ParamMapperTemplate<T, T>
{
public:
    using ParamMapperTemplate<T, T>::ParamMapperTemplate;

    void decode(T &out, const T &raw) override { out = raw; }
    void encode(T &out, const T &value) override { out = value; }
};
