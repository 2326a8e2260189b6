#pragma once

#include "app/menudescription.h"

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
