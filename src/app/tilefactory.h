#pragma once

#include "app/namedmakers.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class FunctionUnit;
class INode;
class SpecializedFunctionGroupRepresentation;

// Makes the tiles of the home screen and of the installer overview by class
// name, over a function unit or over a node. The tile classes live in the
// menus layer and the screens that show them in other layers, so the menus
// layer registers one maker per class in its hook (registerMenuScreens) and
// the screens ask by name. A maker hands back a tile ready to show: its
// init() has run. The caller owns the tile. GUI thread only.
class TileFactory
{
public:
    using UnitMaker = std::function<SpecializedFunctionGroupRepresentation *(FunctionUnit *)>;
    using NodeMaker = std::function<SpecializedFunctionGroupRepresentation *(INode *)>;

    static TileFactory &instance();
    TileFactory(const TileFactory &) = delete;
    TileFactory &operator=(const TileFactory &) = delete;

    // A later maker of the same name replaces the earlier one.
    void registerUnitTile(const QString &className, UnitMaker maker);
    void registerNodeTile(const QString &className, NodeMaker maker);
    // The maker of a class whose constructor takes the unit (or the node)
    // and runs init() itself.
    template <class Tile> void registerUnitTile(const QString &className)
    {
        registerUnitTile(className, [](FunctionUnit *unit) { return new Tile(unit); });
    }
    template <class Tile> void registerNodeTile(const QString &className)
    {
        registerNodeTile(className, [](INode *node) { return new Tile(node); });
    }

    // A new tile; null, with an error logged, when no maker of that name and
    // shape is registered.
    SpecializedFunctionGroupRepresentation *createForUnit(const QString &className, FunctionUnit *unit) const;
    SpecializedFunctionGroupRepresentation *createForNode(const QString &className, INode *node) const;

    // The tile class of a producer (variant 1) or of a cascade (variant 2)
    // of the given subtype; empty for a subtype without a tile.
    static QString producerTileClass(int subtype);
    static QString cascadeTileClass(int subtype);

    bool isRegistered(const QString &className) const;
    QStringList registeredNames() const;
    // Forgets every maker.
    void resetForTesting();

private:
    TileFactory() = default;

    NamedMakers<SpecializedFunctionGroupRepresentation *, FunctionUnit *> m_unitTiles{"tile"};
    NamedMakers<SpecializedFunctionGroupRepresentation *, INode *> m_nodeTiles{"tile"};
};

// The tile class of a zone unit, by the subtype of its function-group type:
// "CHZoneRepresentation" for 1 to 6, "DHWZoneRepresentation" for 7 to 9, 11
// to 13 and 32, "ProcessHeatZoneRepresentation" for 10. Empty for any other
// subtype, and for a unit of another group than 0x0101: those get no zone
// tile. The home screen asks the factory for the class named here.
QString zoneTileClassName(uint32_t functionGroupType);
