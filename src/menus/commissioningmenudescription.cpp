/*
 * Describes the commissioning menu for the dial-wrap screen. Unlike the unit-based menus, it sets
 * no function-unit flag, and createMenuItems takes no unit. Each of the eight commissioning
 * representations is built without a unit and offered to appendMenuItem in a fixed order. An
 * installation offering none of them gets an empty list.
 */
#include "menus/commissioningmenudescription.h"

#include "app/autofillingrepresentation.h"
#include "app/deairationrepresentation.h"
#include "app/gascalibrationrepresentation.h"
#include "app/gastypeselectionrepresentation.h"
#include "app/inputtestrepresentation.h"
#include "app/loadtestrepresentation.h"
#include "app/outputtestrepresentation.h"
#include "app/subindexselectionrepresentation.h"

CommissioningMenuDescription::CommissioningMenuDescription()
{
    setName(QStringLiteral("CommissioningMenu"));
    // A dial-wrap screen, not the list view used by the cascade and hot-water menus.
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString CommissioningMenuDescription::title() const
{
    return qtTrId("COMMISSIONING_MENU_TITLE");
}

QString CommissioningMenuDescription::description() const
{
    return qtTrId("COMMISSIONING_MENU_DESCRIPTION");
}

QList<QObject *> CommissioningMenuDescription::createMenuItems()
{
    QList<QObject *> items;
    // Each entry judges whether the installation has it; those that do not
    // apply are dropped.
    appendMenuItem(new AutoFillingRepresentation(), items);
    appendMenuItem(new SubIndexSelectionRepresentation(), items);
    appendMenuItem(new LoadTestRepresentation(), items);
    appendMenuItem(new OutputTestRepresentation(), items);
    appendMenuItem(new InputTestRepresentation(), items);
    appendMenuItem(new DeairationRepresentation(), items);
    appendMenuItem(new GasCalibrationRepresentation(), items);
    appendMenuItem(new GasTypeSelectionRepresentation(), items);
    // The caller gets whichever rows appendMenuItem kept, still in the order offered.
    return items;
}
