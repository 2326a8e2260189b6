#pragma once

#include "system/functionunit.h"

// A heat producer of a node (function group 0x1001, variant 1).
class AbstractProducerFunctionUnit : public FunctionUnit
{
    Q_OBJECT
public:
    using FunctionUnit::FunctionUnit;

    virtual bool isCoolingSupported() = 0;
};
