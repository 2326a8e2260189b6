#pragma once

#include <QString>

#include <cstdint>

class FunctionUnit;

// The dictionary text of the value an enumeration of the unit (its own
// sub-index) reads now, or the number where the dictionary lists none; "--"
// when the unit lacks it, it is no enumeration or the read fails.
QString enumValueText(FunctionUnit *unit, uint16_t index);
