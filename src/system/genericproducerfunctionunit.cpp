/*
 * Pairs the discovered producer record with one load test built from the node, and returns that
 * same object for both load-test queries.
 */
#include "system/genericproducerfunctionunit.h"

#include "datapoints/inode.h"

GenericProducerFunctionUnit::GenericProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer)
    : AbstractProducerFunctionUnit(node, std::move(producer))
    , m_loadTest(node, this, node, node, node ? node->getTrendingStringMonitor() : nullptr)
{}

GenericProducerFunctionUnit::~GenericProducerFunctionUnit() = default;

ILoadTest *GenericProducerFunctionUnit::getLoadTest()
{
    return &m_loadTest;
}

ILoadTest *GenericProducerFunctionUnit::getCombustionLoadTest()
{
    return &m_loadTest;
}

bool GenericProducerFunctionUnit::isCoolingSupported()
{
    return m_producer.coolingSupported;
}
