/*
 * Builds the list entry for a function unit from its 32-bit function-group type: the low 16 bits
 * give the group, bits 16 to 23 the variant and the top 8 bits the subtype. Zone units are matched
 * against a fixed table of three zone tiles. Other groups are mapped to a tile class name and
 * created through the tile factory, or get an unknown entry when that name is not registered.
 * Until registerFunctionGroupTiles has run, the factory path yields unknown entries for the
 * classes of these tables. Each entry is newly allocated and owned by the caller.
 */
#include "menus/functiongrouprepresentationfactory.h"

#include "app/tilefactory.h"
#include "app/unknownfunctiongrouprepresentation.h"
#include "foundation/functiongroupids.h"
#include "menus/bufferrepresentation.h"
#include "menus/cascaderepresentation.h"
#include "menus/chzonerepresentation.h"
#include "menus/dhwzonerepresentation.h"
#include "menus/outdoorsensorrepresentation.h"
#include "menus/waterpressurerepresentation.h"
#include "system/functionunit.h"

namespace {

// Group ids are compared with the low 16 bits of the type.
const uint16_t ZoneGroup = 0x0101;
const uint16_t HotWaterPrimaryGroup = 0x0140;
const uint16_t OutdoorSensorGroup = 0x0302;
const uint16_t OilBurnerGroup = 0x1040;
// Variants are compared with bits 16 to 23 of the type.
const int ProducerVariant = 1;
const int CascadeVariant = 2;

// A zone tile whose constructor leaves initialisation to its creator.
template <class Tile> SpecializedFunctionGroupRepresentation *initialisedZone(FunctionUnit *unit)
{
    // These tiles leave setup to their creator, so initZone() (init plus the zone icons) runs
    // right after construction.
    auto *tile = new Tile(unit);
    tile->initZone();
    return tile;
}

// A tile whose creator runs init().
template <class Tile> SpecializedFunctionGroupRepresentation *initialised(FunctionUnit *unit)
{
    auto *tile = new Tile(unit);
    tile->init();
    return tile;
}

// The tiles of this layer by class name; the central-heating tile
// initialises itself.
struct UnitTile
{
    // The name is used both to match the result of zoneTileClassName and as the tile factory's
    // registration key.
    const char *className;
    // Creates an already initialised tile that the caller owns.
    SpecializedFunctionGroupRepresentation *(*make)(FunctionUnit *);
};

// The central-heating entry uses a bare new because that tile initialises itself; the other two go
// through initZone().
const UnitTile zoneTiles[] = {
    {"CHZoneRepresentation", [](FunctionUnit *unit) -> SpecializedFunctionGroupRepresentation * {
         return new CHZoneRepresentation(unit);
     }},
    {"DHWZoneRepresentation", &initialisedZone<DHWZoneRepresentation>},
    {"ProcessHeatZoneRepresentation", &initialisedZone<ProcessHeatZoneRepresentation>},
};

const UnitTile otherTiles[] = {
    {"CascadeRepresentation", &initialised<CascadeRepresentation>},
    {"CascadeGraphicalRepresentation", &initialised<CascadeGraphicalRepresentation>},
    {"BufferRepresentation", &initialised<BufferRepresentation>},
    {"OutdoorSensorRepresentation", &initialised<OutdoorSensorRepresentation>},
    {"WaterPressureRepresentation", &initialised<WaterPressureRepresentation>},
    {"AutoFillingWaterPressureRepresentation", &initialised<AutoFillingWaterPressureRepresentation>},
};

// The tile of a class from the tile factory, where every tile class is
// registered; a class without a maker gives the unknown entry.
FunctionGroupRepresentation *tileOrUnknown(const QString &className, FunctionUnit *unit)
{
    const TileFactory &tiles = TileFactory::instance();
    // An empty name is rejected before the factory is asked, so a type with no class name gets the
    // unknown entry.
    if (!className.isEmpty() && tiles.isRegistered(className))
        return tiles.createForUnit(className, unit);
    return new UnknownFunctionGroupRepresentation(unit);
}

// Units of the cascade group that are neither a producer nor a known
// cascade get the plain entry: the unit's name, and nothing on selection.
FunctionGroupRepresentation *producerGroupEntry(FunctionUnit *unit, int variant, int subtype)
{
    // Variant 1 takes the producer tile of its subtype. Variant 2 is used only when its subtype
    // has a cascade class; otherwise it falls through to the plain entry, not the unknown one.
    if (variant == ProducerVariant)
        return tileOrUnknown(TileFactory::producerTileClass(subtype), unit);
    if (variant == CascadeVariant && !TileFactory::cascadeTileClass(subtype).isEmpty())
        return tileOrUnknown(TileFactory::cascadeTileClass(subtype), unit);
    return new FunctionGroupRepresentation(unit);
}

} // namespace

FunctionGroupRepresentation *createZoneRepresentation(FunctionUnit *unit)
{
    if (!unit)
        return nullptr;
    const uint32_t type = unit->getFunctionGroupType();
    // Only group 0x0101 is a zone: type 0x0A000101 passes, with subtype 0x0A, and the whole type
    // goes to zoneTileClassName.
    if ((type & 0xFFFF) != ZoneGroup)
        return nullptr;
    const QString className = zoneTileClassName(type);
    // This is a linear search over three entries; a name missing from the table, including an
    // empty one, gives the unknown entry.
    for (const UnitTile &tile : zoneTiles) {
        if (className == QLatin1String(tile.className))
            return tile.make(unit);
    }
    return new UnknownFunctionGroupRepresentation(unit);
}

FunctionGroupRepresentation *createFunctionGroupRepresentation(FunctionUnit *unit)
{
    if (!unit)
        return nullptr;
    const uint32_t type = unit->getFunctionGroupType();
    // For example, type 0x0C02ABCD gives variant 0x02, subtype 0x0C and group 0xABCD.
    const int variant = int((type >> 16) & 0xFF);
    const int subtype = int(type >> 24);
    switch (type & 0xFFFF) {
    case FunctionGroupId::AutoFilling:
        return tileOrUnknown(QStringLiteral("AutoFillingWaterPressureRepresentation"), unit);
    case HotWaterPrimaryGroup:
        return tileOrUnknown(QStringLiteral("DHWPrimaryRepresentation"), unit);
    case OutdoorSensorGroup:
        return tileOrUnknown(QStringLiteral("OutdoorSensorRepresentation"), unit);
    case ZoneGroup:
        return createZoneRepresentation(unit);
    case FunctionGroupId::Producer:
        return producerGroupEntry(unit, variant, subtype);
    case OilBurnerGroup: {
        // An oil burner has no tile: it gets an unknown entry that carries the oil-burner icons.
        auto *entry = new UnknownFunctionGroupRepresentation(unit);
        entry->setIcons(QStringLiteral("Oil_burner"), true);
        return entry;
    }
    case FunctionGroupId::BufferTank:
        return tileOrUnknown(QStringLiteral("BufferRepresentation"), unit);
    default:
        return new UnknownFunctionGroupRepresentation(unit);
    }
}

void registerZoneTiles()
{
    for (const UnitTile &tile : zoneTiles)
        TileFactory::instance().registerUnitTile(QString::fromLatin1(tile.className), tile.make);
}

void registerFunctionGroupTiles()
{
    // The zone tiles are registered first, then the others, each under the same name its table
    // uses for matching.
    registerZoneTiles();
    for (const UnitTile &tile : otherTiles)
        TileFactory::instance().registerUnitTile(QString::fromLatin1(tile.className), tile.make);
}
