#include "system/functionunitmapper.h"

#include "bus/busqueryhandler.h"
#include "bus/commandhelper.h"

#include <memory>

namespace {

// Deleted at process exit, or earlier by resetForTesting.
std::unique_ptr<FunctionUnitMapper> &registry()
{
    static std::unique_ptr<FunctionUnitMapper> mapper;
    return mapper;
}

} // namespace

FunctionUnitMapper *FunctionUnitMapper::instance()
{
    std::unique_ptr<FunctionUnitMapper> &mapper = registry();
    if (!mapper)
        mapper.reset(new FunctionUnitMapper(1, 0));
    return mapper.get();
}

void FunctionUnitMapper::resetForTesting()
{
    registry().reset();
}

FunctionUnitMapper::FunctionUnitMapper(uint8_t first, uint8_t second)
    : QObject(nullptr)
    , m_busQueryHandler(new BusQueryHandler(first, second))
{
    CommandHelper::instance().setBusQueryHandler(m_busQueryHandler);
}

FunctionUnitMapper::~FunctionUnitMapper()
{
    delete m_busQueryHandler;
}

void FunctionUnitMapper::destroyBusQueryHandler()
{
    delete m_busQueryHandler;
    m_busQueryHandler = nullptr;
}

void FunctionUnitMapper::updateOwnNodeId()
{
    m_ownNodeId = 0;
    if (!m_busQueryHandler)
        return;
    // Start-up must not go on without the id; the bus access paces the asking.
    uint8_t nodeId = 0;
    while ((nodeId = m_busQueryHandler->getOwnNodeId(0)) == 0) {
    }
    m_ownNodeId = nodeId;
}
