/*
 * Heat-pump producer unit: it hands out a cooling load test built on its node, has no combustion
 * load test, and reports cooling support from the discovered producer record.
 */
#include "system/heatpumpproducerfunctionunit.h"

#include "datapoints/inode.h"

HeatPumpProducerFunctionUnit::HeatPumpProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer)
    : AbstractProducerFunctionUnit(node, std::move(producer))
    , m_loadTest(node, this, node, node, node ? node->getTrendingStringMonitor() : nullptr)
{}

HeatPumpProducerFunctionUnit::~HeatPumpProducerFunctionUnit() = default;

ILoadTest *HeatPumpProducerFunctionUnit::getLoadTest()
{
    return &m_loadTest;
}

ILoadTest *HeatPumpProducerFunctionUnit::getCombustionLoadTest()
{
    return nullptr;
}

bool HeatPumpProducerFunctionUnit::isCoolingSupported()
{
    return m_producer.coolingSupported;
}
