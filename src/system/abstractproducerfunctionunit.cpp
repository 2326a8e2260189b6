/*
 * Base of the producer function units. It keeps the producer's discovery record and a service
 * object on the same node, builds the function-group code from the record's type, and takes its
 * name from the dictionary under that code.
 */
#include "system/abstractproducerfunctionunit.h"

#include "datapoints/inode.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/functiongroupids.h"

namespace {

constexpr uint32_t ProducerVariant = 1;

} // namespace

AbstractProducerFunctionUnit::AbstractProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer)
    : FunctionUnit(node)
    , m_producer(std::move(producer))
    , m_serviceObject(node, this, node, node ? node->getTrendingStringMonitor() : nullptr)
{}

AbstractProducerFunctionUnit::~AbstractProducerFunctionUnit() = default;

IServiceObject *AbstractProducerFunctionUnit::getServiceObject()
{
    return &m_serviceObject;
}

QString AbstractProducerFunctionUnit::getName()
{
    return ObjectDictionaryHelper::getInstance()->getFunctionGroupDescription(getFunctionGroupType(),
                                                                              ObjectDictionaryHelper::ShortText);
}

uint32_t AbstractProducerFunctionUnit::getFunctionGroupType()
{
    // Packs the group id in the low bits, variant 1 at bit 16 and the producer type at bit 24. For
    // example, with Producer 0x1001 and type 2 the result is 0x02011001.
    return FunctionGroupId::Producer | ProducerVariant << 16 | uint32_t(m_producer.functionGroupType) << 24;
}

void AbstractProducerFunctionUnit::updateProducer(const SystemDiscoveryProducer &producer)
{
    // The replaced record changes the group type, and so the name, on their next read.
    m_producer = producer;
}
