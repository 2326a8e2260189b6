#pragma once

#include <cstdint>

// Identity of a parameter mapper: the datapoint of one node it is bound to.
class IParamMapperBase
{
public:
    virtual ~IParamMapperBase() = default;

    virtual bool matchesNode(uint8_t nodeId) const = 0;
    virtual uint16_t getIdx() const = 0;
    virtual uint8_t getSubIdx() const = 0;
};

// A parameter mapper as its owners hold it: reads the datapoint once into the
// owner's variable (and calls the owner back), or writes the variable to it.
class IParamMapper : public IParamMapperBase
{
public:
    virtual void getOnce() = 0;
    // ok tells whether the bus read succeeded.
    virtual void getOnce(bool &ok) = 0;
    // True when the write succeeded.
    virtual bool setValue() = 0;
};
