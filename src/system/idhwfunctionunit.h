#pragma once

// A hot-water unit that may offer a boost.
class IDHWFunctionUnit
{
public:
    virtual bool isBoostCapable() = 0;
    virtual ~IDHWFunctionUnit() = default;
};
