#pragma once

#include <QObject>

#include <functional>

// The setter of a notifying property: stores a value that differs from the
// one held and emits the owner's change signal with the stored value;
// answers whether it changed. Values compare with == (a NaN is never equal,
// so it always counts as changed) unless a comparison is given: same(stored,
// value) true keeps the value held and signals nothing.
template <class Owner, class T, class Signal, class Same = std::equal_to<T>>
bool storeAndSignal(Owner *owner, T &stored, const T &value, Signal changed, Same same = Same())
{
    if (same(stored, value))
        return false;
    stored = value;
    emit(owner->*changed)(stored);
    return true;
}
