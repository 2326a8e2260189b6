#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// Base of the parameter menus of the zone types (function group 0x0101),
// titled "Zone setup: <zone name>". By default a zone menu holds the rows
// every zone shares; a zone type with rows of its own appends its widget
// rows, then calls addCommonZoneMenuItems, then appends its datapoint rows.
class SpecializedZoneMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    SpecializedZoneMenuDescription();

    // addCommonZoneMenuItems.
    void appendFunctionGroupMenuItems(IFunctionUnit *functionUnit, QList<QObject *> &rows) const override;
};

// Appends the seven rows every zone menu shares, through the description's
// appendMenuItem: whether an OpenTherm device runs the zone (only then), the
// generic parameter lists, the zone's short name, name, type and icon, and
// the device it belongs to; the short name, the type, the generic lists and
// the device only for an installer.
void addCommonZoneMenuItems(const MenuDescription &description, IFunctionUnit *functionUnit, QList<QObject *> &rows);
