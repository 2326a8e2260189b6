/*
 * Owns one modulating-burner load test and hands the same object out both as the load test and as
 * the combustion load test. The node serves as command handler, menu provider and monitor source,
 * and the unit itself serves as the pool.
 */
#include "system/modulatingburnerproducerfunctionunit.h"

#include "datapoints/inode.h"

ModulatingBurnerProducerFunctionUnit::ModulatingBurnerProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer)
    : AbstractProducerFunctionUnit(node, std::move(producer))
    , m_loadTest(node, this, node, node, node ? node->getTrendingStringMonitor() : nullptr)
{}

ModulatingBurnerProducerFunctionUnit::~ModulatingBurnerProducerFunctionUnit() = default;

ILoadTest *ModulatingBurnerProducerFunctionUnit::getLoadTest()
{
    return &m_loadTest;
}

ILoadTest *ModulatingBurnerProducerFunctionUnit::getCombustionLoadTest()
{
    return &m_loadTest;
}

bool ModulatingBurnerProducerFunctionUnit::isCoolingSupported()
{
    return m_producer.coolingSupported;
}
