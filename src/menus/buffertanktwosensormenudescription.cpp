/*
 * Describes the two-sensor buffer tank menu "FG0501_B_03" on the list-view screen, with the same
 * title as the other tank menus. Its rows are the shared tank rows, including the second sensor.
 */
#include "menus/buffertanktwosensormenudescription.h"

#include "menus/buffertankmenurows.h"

BufferTankTwoSensorMenuDescription::BufferTankTwoSensorMenuDescription()
{
    setName(QStringLiteral("FG0501_B_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString BufferTankTwoSensorMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("TANK_SETUP_TITLE", functionUnit);
}

void BufferTankTwoSensorMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *tank, QList<QObject *> &rows) const
{
    // Passing true adds the secondary temperature row after the primary one.
    appendBufferTankRows(*this, tank, rows, true);
}
