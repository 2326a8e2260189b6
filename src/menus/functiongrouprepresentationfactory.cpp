#include "menus/functiongrouprepresentationfactory.h"

#include "app/tilefactory.h"
#include "app/unknownfunctiongrouprepresentation.h"
#include "menus/chzonerepresentation.h"
#include "menus/dhwzonerepresentation.h"
#include "system/functionunit.h"

namespace {

const uint16_t ZoneGroup = 0x0101;

// A zone tile whose constructor leaves initialisation to its creator.
template <class Tile> SpecializedFunctionGroupRepresentation *initialisedZone(FunctionUnit *unit)
{
    auto *tile = new Tile(unit);
    tile->initZone();
    return tile;
}

// The zone tiles by class name; the central-heating tile initialises itself.
struct ZoneTile
{
    const char *className;
    SpecializedFunctionGroupRepresentation *(*make)(FunctionUnit *);
};

const ZoneTile zoneTiles[] = {
    {"CHZoneRepresentation", [](FunctionUnit *unit) -> SpecializedFunctionGroupRepresentation * {
         return new CHZoneRepresentation(unit);
     }},
    {"DHWZoneRepresentation", &initialisedZone<DHWZoneRepresentation>},
    {"ProcessHeatZoneRepresentation", &initialisedZone<ProcessHeatZoneRepresentation>},
};

} // namespace

FunctionGroupRepresentation *createZoneRepresentation(FunctionUnit *unit)
{
    if (!unit)
        return nullptr;
    const uint32_t type = unit->getFunctionGroupType();
    if ((type & 0xFFFF) != ZoneGroup)
        return nullptr;
    const QString className = zoneTileClassName(type);
    for (const ZoneTile &tile : zoneTiles) {
        if (className == QLatin1String(tile.className))
            return tile.make(unit);
    }
    return new UnknownFunctionGroupRepresentation(unit);
}

void registerZoneTiles()
{
    for (const ZoneTile &tile : zoneTiles)
        TileFactory::instance().registerUnitTile(QString::fromLatin1(tile.className), tile.make);
}
