/*
 * Builds the rows that the one-sensor and two-sensor buffer tank menus share, appending each
 * through the calling description into its list. Only twoSensors differs between them: it adds the
 * secondary temperature row right after the primary one.
 */
#include "menus/buffertankmenurows.h"

#include "app/menudescription.h"
#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"
#include "menus/timeprogrambuffertankitem.h"

void appendBufferTankRows(const MenuDescription &description, IFunctionUnit *tank, QList<QObject *> &rows,
                          bool twoSensors)
{
    description.appendMenuItem(new GenericFunctionGroup(tank), rows);
    description.appendMenuItem(new BufferTankType(tank), rows);
    description.appendMenuItem(new TimeProgramBufferTankItem(tank), rows);
    description.appendMenuItem(new BufferControlStrategy(tank), rows);
    description.appendMenuItem(new BufferSlope(tank), rows);
    description.appendMenuItem(new BufferOffset(tank), rows);
    description.appendMenuItem(new BufferHysteresis(tank), rows);
    description.appendMenuItem(new BufferHeatingForcedSetpoint(tank), rows);
    description.appendMenuItem(new BufferCoolingForcedSetpoint(tank), rows);
    description.appendMenuItem(new BufferTankPrimaryTemperature(tank), rows);
    // With twoSensors false, the primary temperature row is followed directly by the tank mode
    // row, so 11 rows are created instead of 12.
    if (twoSensors)
        description.appendMenuItem(new BufferTankSecondaryTemperature(tank), rows);
    description.appendMenuItem(new BufferTankMode(tank), rows);
}
