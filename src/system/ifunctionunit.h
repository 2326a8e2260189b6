#pragma once

#include <QString>

// One function group of a node (a zone, a producer, ...), as the datapoints
// that belong to it see it.
class IFunctionUnit
{
public:
    virtual ~IFunctionUnit() = default;

    virtual QString getName() = 0;
};
