#pragma once

#include "system/abstractproducerfunctionunit.h"
#include "system/coolingloadtest.h"

// A heat pump: its load test offers cooling; it has no combustion load
// test.
class HeatPumpProducerFunctionUnit : public AbstractProducerFunctionUnit
{
    Q_OBJECT
public:
    HeatPumpProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer);
    ~HeatPumpProducerFunctionUnit() override;

    ILoadTest *getLoadTest() override;
    ILoadTest *getCombustionLoadTest() override;
    // As discovered.
    bool isCoolingSupported() override;

private:
    CoolingLoadTest m_loadTest;
};
