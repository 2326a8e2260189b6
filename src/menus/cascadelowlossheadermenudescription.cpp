/*
 * Describes the cascade low-loss header menu for one cascade unit. After the shared start check,
 * which returns no rows without a unit and otherwise resets the rules engine, it appends the
 * threshold temperature row and then the protection time row.
 */
#include "menus/cascadelowlossheadermenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/nameddatapointentries.h"

CascadeLowLossHeaderMenuDescription::CascadeLowLossHeaderMenuDescription()
{
    setName(QStringLiteral("CascadeLowLossHeaderMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeLowLossHeaderMenuDescription::title() const
{
    return qtTrId("CASCADE_LOW_LOSS_HEADER_TITLE");
}

QString CascadeLowLossHeaderMenuDescription::description() const
{
    return qtTrId("CASCADE_LOW_LOSS_HEADER_DESCRIPTION");
}

QList<QObject *> CascadeLowLossHeaderMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    // These rows read from the cascade unit itself; the header unit found by cascadeHeaderUnit is
    // not used here.
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    appendMenuItem(new CascadeLLHeaderThresholdTemp(functionUnit), rows);
    appendMenuItem(new CascadeLLHeaderProtectionTime(functionUnit), rows);
    return rows;
}
