/*
 * Menu description for the cost settings, shown on the list-view page, whose rows are three
 * installation datapoints of master node 0 and whose texts are looked up in the language of the
 * moment.
 */
#include "app/costcalculationmenudescription.h"

#include "system/inodeprovider.h"
#include "system/installationanswers.h"

CostCalculationMenuDescription::CostCalculationMenuDescription()
{
    setName(QStringLiteral("CostCalculation"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString CostCalculationMenuDescription::title() const
{
    return qtTrId("COST_CALCULATION_TITLE");
}

QString CostCalculationMenuDescription::description() const
{
    return qtTrId("COST_CALCULATION_DESCRIPTION");
}

QList<QObject *> CostCalculationMenuDescription::createMenuItems()
{
    QList<QObject *> items;
    INode *master = installationNodes()->getMasterNode(0);
    // Without a master node the menu has no rows.
    if (!master)
        return items;
    for (int objectIndex : {0x233E, 0x233F, 0x2340})
        appendInstallationDatapoint(master, items, objectIndex, 0, false, QString());
    return items;
}
