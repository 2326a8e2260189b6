/*
 * Lists the rows of the primary hot-water parameter menu "FG0140_X_00", a list-view menu whose
 * title carries the unit's name. appendFunctionGroupMenuItems offers sixteen rows, each built for
 * the given unit, to appendMenuItem. The rows carry their own rules and sort orders, as DHWHoliday
 * does with 0.87, so the sequence here is only the order in which they are offered.
 */
#include "menus/dhwprimarymenudescription.h"

#include "menus/activitysetpointsdhwprimary.h"
#include "menus/dhwholiday.h"
#include "menus/dhwprimaryshowopenthermpresent.h"
#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"
#include "menus/parentdevice.h"
#include "menus/shorttempchangedhwrepresentation.h"
#include "menus/timeprogramdhwprimaryitem.h"

DHWPrimaryMenuDescription::DHWPrimaryMenuDescription()
{
    setName(QStringLiteral("FG0140_X_00"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString DHWPrimaryMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    // The title is built from the "DHW_SETUP_TITLE" key together with the unit.
    return titleWithUnitName("DHW_SETUP_TITLE", functionUnit);
}

void DHWPrimaryMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *unit, QList<QObject *> &rows) const
{
    appendMenuItem(new GenericFunctionGroup(unit), rows);
    appendMenuItem(new TimeProgramDHWPrimaryItem(unit), rows);
    // This row and the OpenTherm row at the end have opposite rules on the same condition, so only
    // one of them shows.
    appendMenuItem(new DHWHoliday(unit), rows);
    appendMenuItem(new ShortTempChangeDHWRepresentation(unit), rows);
    appendMenuItem(new ActivitySetpointsDHWPrimary(unit), rows);
    appendMenuItem(new ZoneDHWPrimaryMode(unit), rows);
    appendMenuItem(new ParentDevice(unit), rows);
    appendMenuItem(new ZoneDhwPrimaryCurrentActivities(unit), rows);
    appendMenuItem(new DHWAntiLegionella(unit), rows);
    appendMenuItem(new DhwPrimaryMode(unit), rows);
    appendMenuItem(new CurrentDHWSchedule(unit), rows);
    appendMenuItem(new DHWTemperatureSetpoint(unit), rows);
    appendMenuItem(new DHWTankTemperature(unit), rows);
    appendMenuItem(new DHWTopSensorTemperature(unit), rows);
    appendMenuItem(new DhwFlowTempSetpoint(unit), rows);
    appendMenuItem(new DHWPrimaryShowOpenThermPresent(unit), rows);
}
