#pragma once

#include "system/abstractproducerfunctionunit.h"
#include "system/modulatingburnerloadtest.h"

// A modulating burner (type 0x62): its load test shows the burner's own
// datapoints and is also its combustion load test.
class ModulatingBurnerProducerFunctionUnit : public AbstractProducerFunctionUnit
{
    Q_OBJECT
public:
    ModulatingBurnerProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer);
    ~ModulatingBurnerProducerFunctionUnit() override;

    ILoadTest *getLoadTest() override;
    ILoadTest *getCombustionLoadTest() override;
    // As discovered.
    bool isCoolingSupported() override;

private:
    ModulatingBurnerLoadTest m_loadTest;
};
