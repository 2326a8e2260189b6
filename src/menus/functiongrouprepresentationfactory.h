#pragma once

class FunctionGroupRepresentation;
class FunctionUnit;

// The entry of a zone unit, by the subtype of its function-group type (see
// zoneTileClassName): a central-heating, hot-water or process-heat zone
// tile, initialised, or an UnknownFunctionGroupRepresentation for a subtype
// without a tile. Null for a null unit or a unit that is no zone (group
// other than 0x0101). The caller owns the entry. GUI thread only.
FunctionGroupRepresentation *createZoneRepresentation(FunctionUnit *unit);

// The entry of any unit, by its function-group type: the tile of its class
// (zones through createZoneRepresentation), an UnknownFunctionGroupRepresentation
// where no tile exists, or the plain FunctionGroupRepresentation for a unit
// of the producer group that is neither a producer nor a known cascade. Tile
// classes are taken from the tile factory. Null only for a null unit. The
// caller owns the entry. GUI thread only.
FunctionGroupRepresentation *createFunctionGroupRepresentation(FunctionUnit *unit);

// The zone tiles under their class names in the tile factory.
void registerZoneTiles();
// Every tile of this layer (the zone tiles too) in the tile factory.
void registerFunctionGroupTiles();
