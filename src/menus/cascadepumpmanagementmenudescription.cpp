/*
 * Builds the rows of a cascade manager's pump management menu, a list-view menu opened for one
 * function unit. Once the cascade build starts, the post-run time and primary-pump-must-stop rows
 * come first. Only subtype 4 goes on to the system pump seizure time. When that subtype also has a
 * low-loss header unit, six pump rows follow, each bound to the header and not to the cascade.
 */
#include "menus/cascadepumpmanagementmenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/nameddatapointentries.h"

CascadePumpManagementMenuDescription::CascadePumpManagementMenuDescription()
{
    setName(QStringLiteral("CascadePumpManagementMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadePumpManagementMenuDescription::title() const
{
    return qtTrId("CASCADE_PUMP_MANAGEMENT_TITLE");
}

QString CascadePumpManagementMenuDescription::description() const
{
    return qtTrId("CASCADE_PUMP_MANAGEMENT_DESCRIPTION");
}

QList<QObject *> CascadePumpManagementMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    // When the cascade build cannot start, the menu comes back empty.
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    appendMenuItem(new CascadeProducerPumpPostRunTime(functionUnit), rows);
    appendMenuItem(new CascadePrimaryPumpMustStop(functionUnit), rows);
    // Every subtype other than 4 stops here with two rows.
    if (cascadeSubtype(functionUnit) != 4)
        return rows;
    appendMenuItem(new CascadeSystemPumpSeizureTime(functionUnit), rows);
    // The pumps themselves are the low-loss header's. Their rules are judged
    // with the conditions this build already read for the cascade unit.
    IFunctionUnit *header = cascadeHeaderUnit(functionUnit);
    // Without a header unit, a subtype 4 menu ends at three rows.
    if (!header)
        return rows;
    appendMenuItem(new CascadeSystemPumpInstalled(header), rows);
    appendMenuItem(new CascadeCascadePumpInstalled(header), rows);
    appendMenuItem(new CascadeFlowSpeed(header), rows);
    appendMenuItem(new CascadeSystemPumpSpeed(header), rows);
    appendMenuItem(new CascadeCascadePumpFlowSpeed(header), rows);
    appendMenuItem(new CascadeCascadePumpSpeed(header), rows);
    return rows;
}
