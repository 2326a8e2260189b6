/*
 * Keeps two registries of tile makers, keyed by class name, in a single instance: one for tiles
 * over a function unit and one for tiles over a node. It also maps function-group types, and
 * producer or cascade subtypes, to the class names to ask it for.
 */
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
    // Unit names come first, and a name registered in both registries appears twice.
    return m_unitTiles.names() + m_nodeTiles.names();
}

void TileFactory::resetForTesting()
{
    m_unitTiles.clear();
    m_nodeTiles.clear();
}

QString zoneTileClassName(uint32_t functionGroupType)
{
    if ((functionGroupType & 0xFFFF) != 0x0101)
        return QString();
    // Bit n of a mask stands for subtype n + 1; subtype 0 wraps to 255.
    const auto n = uint8_t((functionGroupType >> 24) - 1);
    // Subtype 0 wraps to n = 255 and any subtype above 32 passes 31, so both end here empty, and
    // the shift below stays under 32.
    if (n > 31)
        return QString();
    const uint32_t bit = 1u << n;
    if (bit & 0x80001DC0u)
        return QStringLiteral("DHWZoneRepresentation");
    if (bit & 0x200u)
        return QStringLiteral("ProcessHeatZoneRepresentation");
    if (bit & 0x3Fu)
        return QStringLiteral("CHZoneRepresentation");
    return QString();
}

QString TileFactory::producerTileClass(int subtype)
{
    switch (subtype) {
    case 0x01: case 0x02: case 0x04:
        return QStringLiteral("GasFiredProducerRepresentation");
    case 0x21: case 0x41:
        return QStringLiteral("HeatPumpProducerRepresentation");
    case 0x61: case 0x62:
        return QStringLiteral("OilFiredProducerRepresentation");
    case 0x81:
        return QStringLiteral("MicroCHPProducerRepresentation");
    default:
        return QString();
    }
}

QString TileFactory::cascadeTileClass(int subtype)
{
    switch (subtype) {
    case 3:
        return QStringLiteral("CascadeRepresentation");
    case 4:
        return QStringLiteral("CascadeGraphicalRepresentation");
    default:
        return QString();
    }
}
