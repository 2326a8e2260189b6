#pragma once

#include "system/abstractproducerfunctionunit.h"
#include "system/loadtest.h"

// A producer with the load test every producer offers; its combustion load
// test is the same.
class GenericProducerFunctionUnit : public AbstractProducerFunctionUnit
{
    Q_OBJECT
public:
    GenericProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer);
    ~GenericProducerFunctionUnit() override;

    ILoadTest *getLoadTest() override;
    ILoadTest *getCombustionLoadTest() override;
    // As discovered.
    bool isCoolingSupported() override;

private:
    LoadTest m_loadTest;
};
