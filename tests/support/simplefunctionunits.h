#pragma once

#include "system/abstractproducerfunctionunit.h"
#include "system/functionunit.h"
#include "system/idhwfunctionunit.h"

#include <QString>

// Small concrete function units for tests: a packed type, an own sub-index
// and a name, as a test sets them.
class SimpleFunctionUnit : public FunctionUnit
{
public:
    SimpleFunctionUnit(INode *node, uint32_t type, int subIndex = 0, const QString &name = QString())
        : FunctionUnit(node)
        , type(type)
        , subIndex(subIndex)
        , name(name)
    {}

    int getSubIndex() override { return subIndex; }
    QString getName() override { return name; }
    uint32_t getFunctionGroupType() override { return type; }

    uint32_t type;
    int subIndex;
    QString name;
};

// A hot-water unit that may offer a boost.
class SimpleHotWaterUnit : public SimpleFunctionUnit, public IDHWFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;

    bool isBoostCapable() override { return boostCapable; }

    bool boostCapable = false;
};

// A producer (0x1001, side A) of a subtype, that may cool.
class SimpleProducerUnit : public AbstractProducerFunctionUnit
{
public:
    SimpleProducerUnit(INode *node, uint8_t subtype, bool coolingSupported = false)
        : AbstractProducerFunctionUnit(node, record(subtype, coolingSupported))
        , subtype(subtype)
        , coolingSupported(coolingSupported)
    {}

    int getSubIndex() override { return 0; }
    QString getName() override { return QStringLiteral("Producer"); }
    uint32_t getFunctionGroupType() override { return 0x00011001u | (uint32_t(subtype) << 24); }
    bool isCoolingSupported() override { return coolingSupported; }

    uint8_t subtype;
    bool coolingSupported;

private:
    static SystemDiscoveryProducer record(uint8_t subtype, bool coolingSupported)
    {
        SystemDiscoveryProducer producer;
        producer.functionGroupType = subtype;
        producer.coolingSupported = coolingSupported;
        return producer;
    }
};
