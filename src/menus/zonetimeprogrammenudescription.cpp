/*
 * Supplies the time-program zone menu: the on/off schedule, holiday, common zone rows and the
 * schedule choice, with no flow or temperature rows.
 */
#include "menus/zonetimeprogrammenudescription.h"

#include "menus/holiday.h"
#include "menus/nameddatapointentries.h"
#include "menus/zoneonoffschedulerepresentation.h"

ZoneTimeProgramMenuDescription::ZoneTimeProgramMenuDescription()
{
    setName(QStringLiteral("FG0101_A_09"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void ZoneTimeProgramMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const
{
    appendMenuItem(new ZoneOnOffScheduleRepresentation(zone), rows);
    appendMenuItem(new Holiday(zone), rows);
    addCommonZoneMenuItems(*this, zone, rows);
    // Appended after the common rows; no zone mode row is added here.
    appendMenuItem(new CurrentSelectedSchedule(zone), rows);
}
