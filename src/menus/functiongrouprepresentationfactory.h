#pragma once

class FunctionGroupRepresentation;
class FunctionUnit;

// The entry of a zone unit, by the subtype of its function-group type (see
// zoneTileClassName): a central-heating, hot-water or process-heat zone
// tile, initialised, or an UnknownFunctionGroupRepresentation for a subtype
// without a tile. Null for a null unit or a unit that is no zone (group
// other than 0x0101). The caller owns the entry. GUI thread only.
FunctionGroupRepresentation *createZoneRepresentation(FunctionUnit *unit);

// The zone tiles under their class names in the tile factory.
void registerZoneTiles();
