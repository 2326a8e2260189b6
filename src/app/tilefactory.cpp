#include "app/tilefactory.h"

#include "app/specializedfunctiongrouprepresentation.h"

TileFactory &TileFactory::instance()
{
    static TileFactory factory;
    return factory;
}

void TileFactory::registerUnitTile(const QString &className, UnitMaker maker)
{
    m_unitTiles.add(className, std::move(maker));
}

void TileFactory::registerNodeTile(const QString &className, NodeMaker maker)
{
    m_nodeTiles.add(className, std::move(maker));
}

SpecializedFunctionGroupRepresentation *TileFactory::createForUnit(const QString &className,
                                                                   FunctionUnit *unit) const
{
    return m_unitTiles.make(className, unit);
}

SpecializedFunctionGroupRepresentation *TileFactory::createForNode(const QString &className, INode *node) const
{
    return m_nodeTiles.make(className, node);
}

bool TileFactory::isRegistered(const QString &className) const
{
    return m_unitTiles.contains(className) || m_nodeTiles.contains(className);
}

QStringList TileFactory::registeredNames() const
{
    return m_unitTiles.names() + m_nodeTiles.names();
}

void TileFactory::resetForTesting()
{
    m_unitTiles.clear();
    m_nodeTiles.clear();
}
