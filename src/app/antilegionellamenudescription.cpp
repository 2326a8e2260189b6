/*
 * Menu of a hot-water unit's anti-legionella settings on "ListViewMenu". It is marked as
 * function-unit based, and its rows come from five fixed datapoints of the given unit.
 */
#include "app/antilegionellamenudescription.h"


AntiLegionellaMenuDescription::AntiLegionellaMenuDescription()
{
    setName(QStringLiteral("AntiLegionellaMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString AntiLegionellaMenuDescription::title() const
{
    return qtTrId("ANTI_LEGIONELLA_TITLE");
}

QString AntiLegionellaMenuDescription::description() const
{
    return qtTrId("ANTI_LEGIONELLA_CONFIGURE_DESCRIPTION");
}

QList<QObject *> AntiLegionellaMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> items;
    if (!functionUnit)
        return items;
    // The five datapoints are appended in this order, each with the same trailing arguments, so
    // the rows appear in this order.
    for (int objectIndex : {0x3428, 0x3429, 0x342A, 0x3456, 0x345E})
        appendFunctionUnitDatapoint(functionUnit, items, objectIndex, -1, false, QString());
    return items;
}
