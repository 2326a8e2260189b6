#pragma once

#include <QtGlobal>

// Number properties of the editors store and signal only a value that
// differs (storeAndSignal with this comparison), by Qt's fuzzy comparison
// (which alone fails for 0 against itself).
inline bool sameNumber(double a, double b)
{
    if (qFuzzyIsNull(a) || qFuzzyIsNull(b))
        return qFuzzyIsNull(a - b);
    return qFuzzyCompare(a, b);
}
