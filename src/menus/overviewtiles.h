#pragma once

#include <QString>

#include <cstdint>

class FunctionUnit;
class MetaDataPointRepresentation;

// What the chimney-sweep and service tiles share: the representation of a
// datapoint of the unit's node at sub-index 0 (null when the unit has no
// node, or the node lacks it).
MetaDataPointRepresentation *nodeValueRepresentation(FunctionUnit *unit, uint16_t objectIndex);

// Registers the system status, chimney-sweep, service, holiday and operating-mode
// tiles with the tile factory, and the operating-mode selection they open with the
// screen model factory.
void registerOverviewTiles();
