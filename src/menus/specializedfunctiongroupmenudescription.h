#pragma once

#include "app/menudescription.h"

#include <QList>
#include <QString>

#include <cstdint>

// Base of the parameter menus of the function-group types, each registered
// under the key built from a unit's type ("FG0101_A_02", ...). Always built
// for one function unit; the screen's title comes from the unit, so the
// description's own title and help text are empty.
//
// Every menu is built by the same frame, createFunctionGroupMenuItems: no
// unit gives no rows; otherwise the rules engine forgets what it read, so
// that this build reads each condition it needs once, afresh; the menu's own
// appendFunctionGroupMenuItems appends its rows, each dropped at once when
// it does not apply (unless the description keeps hidden rows); and the
// rows are sorted by sortMenuItems. A menu only writes its rows:
//
//     void OutdoorSensorMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *unit,
//                                                                     QList<QObject *> &rows) const
//     {
//         static const MenuRow table[] = {
//             {MenuRows::numeric, 0x303A, -1, 0.42F, RowAccess::AsDatapoint, "INST > 1"},
//             {MenuRows::enumeration, 0x303B, -1, 0.41F, RowAccess::AsDatapoint, "always"},
//             ...
//         };
//         appendMenuItem(new GenericFunctionGroup(unit), rows); // a widget row
//         appendRows(unit, table, rows);                       // its datapoint rows
//     }
//
// (a named row class, which is its own table row, is appended as a widget
// row is: appendMenuItem(new ZoneIcon(unit), rows)). The zone menus add the
// rows every zone shares (SpecializedZoneMenuDescription).
class SpecializedFunctionGroupMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    SpecializedFunctionGroupMenuDescription();

    QString title() const override;
    QString description() const override;
    // createFunctionGroupMenuItems(functionUnit).
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;

    // The rows of the menu for the unit, by the frame above; the caller owns
    // them.
    QList<QObject *> createFunctionGroupMenuItems(IFunctionUnit *functionUnit);
    // The screen's title for the unit: the unit's name (empty without a unit)
    // unless the menu says otherwise.
    virtual QString titleForFunctionUnit(IFunctionUnit *functionUnit) const;

protected:
    // Appends the menu's rows for the unit (never null), in the order its
    // table lists them, each through appendMenuItem or appendRows. Menus
    // whose rows are not written yet append none.
    virtual void appendFunctionGroupMenuItems(IFunctionUnit *functionUnit, QList<QObject *> &rows) const;
    // The translated title, ": " and the unit's name (also when that is
    // empty or there is no unit).
    static QString titleWithUnitName(const char *titleId, IFunctionUnit *functionUnit);
};

// Puts the rows in the order the function-group menus show them: falling
// order value, equal orders by name (menuItemLargerThan).
void sortMenuItems(QList<QObject *> &rows);

// The key a unit's parameter menu is registered under, from its 32-bit
// function-group type: "FG" + the group as four upper-case hexadecimal
// digits + "_A_" (variant 1), "_B_" (variant 2) or "_X_" (any other) + the
// subtype as two lower-case hexadecimal digits; the hot-water primary group
// 0x0140 always ends in "00". The registry ignores letter case.
QString functionGroupMenuKey(uint32_t functionGroupType);
// The unit type's registered menu description, or null (the registry logs
// the miss). The menus layer hands it to FunctionGroupMenus.
MenuDescription *getFunctionGroupMenuDescription(uint32_t functionGroupType);
