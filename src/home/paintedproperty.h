#pragma once

#include "app/storeandsignal.h"

#include <QQuickPaintedItem>
#include <QtGlobal>

// Whether a painted item's property keeps its value: numbers compared
// relatively (qFuzzyCompare, so two zeros are equal and zero equals only
// zero), everything else exactly.
inline bool samePaintedValue(double stored, double value)
{
    return qFuzzyCompare(stored, value);
}
template <class T> bool samePaintedValue(const T &stored, const T &value)
{
    return stored == value;
}

// Stores a changed value of a painted item's property, signals it with the
// stored value and schedules a repaint, as the scene graph redraws a painted
// item only when asked. Answers whether the value changed.
template <class Item, class T, class Signal> bool changeProperty(Item *item, T &stored, const T &value, Signal changed)
{
    if (!storeAndSignal(item, stored, value, changed,
                        [](const T &held, const T &given) { return samePaintedValue(held, given); }))
        return false;
    item->update();
    return true;
}
