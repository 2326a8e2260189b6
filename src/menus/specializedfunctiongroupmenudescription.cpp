#include "menus/specializedfunctiongroupmenudescription.h"

SpecializedFunctionGroupMenuDescription::SpecializedFunctionGroupMenuDescription()
{
    setFunctionUnitBased(true);
}

QString SpecializedFunctionGroupMenuDescription::title() const
{
    return QString();
}

QString SpecializedFunctionGroupMenuDescription::description() const
{
    return QString();
}

QList<QObject *> SpecializedFunctionGroupMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    return createFunctionGroupMenuItems(functionUnit);
}

QList<QObject *> SpecializedFunctionGroupMenuDescription::createFunctionGroupMenuItems(IFunctionUnit *functionUnit)
{
    Q_UNUSED(functionUnit)
    return QList<QObject *>();
}
