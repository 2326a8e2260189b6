#pragma once

class IFunctionUnit;

// Whether a zone gets the quick-select menu instead of its parameter menu
// (below installer level). Both look at the subtype only, the top byte of
// the unit's packed function-group type; a null unit gives false.
// Central heating: direct, mixing, high-temperature and fan-convector zones
// (2, 3, 5, 6).
bool isQuickselectCHZone(IFunctionUnit *unit);
// Hot water: tank, electrical tank, layered, BIC and commercial hot water
// (7, 8, 11, 12, 13).
bool isQuickselectDHWZone(IFunctionUnit *unit);
