#pragma once

#include "tileinstallation.h"

#include <QString>

class FunctionUnit;

// Devices for the datapoint search (dictionary data/editors/search.xml): each
// a node of the registry (FunctionUnitMapper) with a name and one unit whose
// menus list the dictionary's searchable datapoints:
// - parameters of level 1: AB001, AB01, AB0012, A.B01, AXB01, one without a
//   symbolic name, and elements of the array AR0nn (AR003 when no count is given);
// - parameters of level 2: those of level 1 and LK001, which only level 3
//   may write;
// - a signal SG001 (level 1) and a counter CT001 (level 3).
// The unit is an outdoor sensor's, so the search meets it in two of the
// registry's lists.
class SearchInstallation
{
public:
    static void loadDictionary();
    static void unloadDictionary();

    void setUp() { tiles.setUp(); }
    void tearDown() { tiles.tearDown(); }

    // The elements of the array listed: sub-indexes 1 to `arrayElements`, or
    // only 3 when none are asked for. `listed` false: the device lists
    // nothing.
    FunctionUnit *device(uint8_t line, uint8_t nodeId, const QString &name, int arrayElements = 0, bool listed = true);

    TileInstallation tiles;
};
