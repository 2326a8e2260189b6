/*
 * Describes the one-sensor buffer tank menu "FG0501_B_02" on the list-view screen, with the same
 * title as the other tank menus. Its rows are the shared tank rows without the second sensor.
 */
#include "menus/buffertankonesensormenudescription.h"

#include "menus/buffertankmenurows.h"

BufferTankOneSensorMenuDescription::BufferTankOneSensorMenuDescription()
{
    setName(QStringLiteral("FG0501_B_02"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString BufferTankOneSensorMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("TANK_SETUP_TITLE", functionUnit);
}

void BufferTankOneSensorMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *tank, QList<QObject *> &rows) const
{
    // Passing false leaves out the secondary temperature row.
    appendBufferTankRows(*this, tank, rows, false);
}
