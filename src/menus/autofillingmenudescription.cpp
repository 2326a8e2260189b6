/*
 * Describes the auto-filling parameter menu "FG030D_X_00", which is shown on the list-view screen.
 * The menu builder passes the filling unit to appendFunctionGroupMenuItems. That method creates
 * one entry per setting and hands each to appendMenuItem together with the caller's list.
 */
#include "menus/autofillingmenudescription.h"

#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"

AutoFillingMenuDescription::AutoFillingMenuDescription()
{
    setName(QStringLiteral("FG030D_X_00"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void AutoFillingMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *filling, QList<QObject *> &rows) const
{
    // The generic function-group row goes in first. The filling settings follow in this order, and
    // each is bound to the same unit.
    appendMenuItem(new GenericFunctionGroup(filling), rows);
    appendMenuItem(new AutoFillingMode(filling), rows);
    appendMenuItem(new AutoFillingMinimumWaterPressure(filling), rows);
    appendMenuItem(new AutoFillingOperationalWaterPressure(filling), rows);
    appendMenuItem(new AutoFillingInstallationTimeOut(filling), rows);
    appendMenuItem(new AutoFillingTopUpTimeOut(filling), rows);
    appendMenuItem(new AutoFillingInterval(filling), rows);
    appendMenuItem(new AutoFillingInstallationMaxTimeOut(filling), rows);
    appendMenuItem(new AutoFillingWaterPressure(filling), rows);
    appendMenuItem(new AutoFillingActive(filling), rows);
    appendMenuItem(new AutoFillingCounter(filling), rows);
}
