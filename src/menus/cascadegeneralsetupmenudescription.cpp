/*
 * Describes the general set-up menu of a cascade, which is built for one cascade unit.
 * createMenuItems first calls startCascadeMenuBuild: with no unit it returns an empty list, and
 * otherwise it resets the rules engine. It then appends the master-enabled, type, algorithm and
 * mode rows, with the generic function-group row last.
 */
#include "menus/cascadegeneralsetupmenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"

CascadeGeneralSetupMenuDescription::CascadeGeneralSetupMenuDescription()
{
    setName(QStringLiteral("CascadeGeneralSetupMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeGeneralSetupMenuDescription::title() const
{
    return qtTrId("CASCADE_GENERAL_SETUP_TITLE");
}

QString CascadeGeneralSetupMenuDescription::description() const
{
    return qtTrId("CASCADE_GENERAL_SETUP_DESCRIPTION");
}

QList<QObject *> CascadeGeneralSetupMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    appendMenuItem(new CascadeMasterEnabled(functionUnit), rows);
    appendMenuItem(new CascadeType(functionUnit), rows);
    appendMenuItem(new CascadeAlgorithmType(functionUnit), rows);
    appendMenuItem(new CascadeMode(functionUnit), rows);
    // Unlike the boiler and tank menus, this menu puts the generic function-group row after the
    // settings.
    appendMenuItem(new GenericFunctionGroup(functionUnit), rows);
    return rows;
}
