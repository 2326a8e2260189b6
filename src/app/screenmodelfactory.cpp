#include "app/screenmodelfactory.h"

#include "app/datamodel.h"
#include "foundation/logger.h"

namespace {

void logMissing(const QString &className)
{
    LOGF(LogLevel::Error, "No data model %s registered", qPrintable(className));
}

} // namespace

ScreenModelFactory &ScreenModelFactory::instance()
{
    static ScreenModelFactory factory;
    return factory;
}

void ScreenModelFactory::registerModel(const QString &className, Maker maker)
{
    m_makers.insert(className, std::move(maker));
}

void ScreenModelFactory::registerUnitModel(const QString &className, UnitMaker maker)
{
    m_unitMakers.insert(className, std::move(maker));
}

void ScreenModelFactory::registerNodeModel(const QString &className, NodeMaker maker)
{
    m_nodeMakers.insert(className, std::move(maker));
}

std::shared_ptr<DataModel> ScreenModelFactory::create(const QString &className) const
{
    const Maker maker = m_makers.value(className);
    if (!maker) {
        logMissing(className);
        return nullptr;
    }
    return maker();
}

std::shared_ptr<DataModel> ScreenModelFactory::createForUnit(const QString &className,
                                                             IFunctionUnit *functionUnit) const
{
    const UnitMaker maker = m_unitMakers.value(className);
    if (!maker) {
        logMissing(className);
        return nullptr;
    }
    return maker(functionUnit);
}

std::shared_ptr<DataModel> ScreenModelFactory::createForNode(const QString &className, INode *node) const
{
    const NodeMaker maker = m_nodeMakers.value(className);
    if (!maker) {
        logMissing(className);
        return nullptr;
    }
    return maker(node);
}

void ScreenModelFactory::resetForTesting()
{
    m_makers.clear();
    m_unitMakers.clear();
    m_nodeMakers.clear();
}
