#pragma once

#include "app/menudescription.h"

#include <QString>

#include <cstdint>

// Base of the parameter menus of the function-group types, each registered
// under the key built from a unit's type ("FG0101_A_02", ...). Always built
// for one function unit; the screen's title comes from the unit, so the
// description's own title and help text are empty.
class SpecializedFunctionGroupMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    SpecializedFunctionGroupMenuDescription();

    QString title() const override;
    QString description() const override;
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;

    // The rows of one kind of menu for the unit. The menus' own rows come
    // with their builders; until a type has one its menu is empty.
    virtual QList<QObject *> createFunctionGroupMenuItems(IFunctionUnit *functionUnit);
};

// The key a unit's parameter menu is registered under, from its 32-bit
// function-group type: "FG" + the group as four upper-case hexadecimal
// digits + "_A_" (variant 1), "_B_" (variant 2) or "_X_" (any other) + the
// subtype as two lower-case hexadecimal digits; the hot-water primary group
// 0x0140 always ends in "00". The registry ignores letter case.
QString functionGroupMenuKey(uint32_t functionGroupType);
// The unit type's registered menu description, or null (the registry logs
// the miss). The menus layer hands it to FunctionGroupMenus.
MenuDescription *getFunctionGroupMenuDescription(uint32_t functionGroupType);
