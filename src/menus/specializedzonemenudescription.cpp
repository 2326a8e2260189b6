/*
 * Builds the zone setup menu. Its title puts the unit's name into the ZONE_SETUP_TITLE text. Its
 * rows come from addCommonZoneMenuItems, a free function that zone menus of other types can call
 * from their own appendFunctionGroupMenuItems. The rows are appended in a fixed order, each a new
 * object over the same function unit.
 */
#include "menus/specializedzonemenudescription.h"

#include "app/currentzonetype.h"
#include "app/zonefriendlyname.h"
#include "app/zoneicon.h"
#include "app/zoneshortname.h"
#include "menus/genericfunctiongroup.h"
#include "menus/parentdevice.h"
#include "menus/zoneshowopenthermpresent.h"

SpecializedZoneMenuDescription::SpecializedZoneMenuDescription() = default;

QString SpecializedZoneMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return titleWithUnitName("ZONE_SETUP_TITLE", functionUnit);
}

void SpecializedZoneMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *functionUnit,
                                                                  QList<QObject *> &rows) const
{
    addCommonZoneMenuItems(*this, functionUnit, rows);
}

void addCommonZoneMenuItems(const MenuDescription &description, IFunctionUnit *functionUnit, QList<QObject *> &rows)
{
    // Each row goes in through appendMenuItem on the given description, in this order, so a
    // caller's own rows land wholly before or after this block.
    description.appendMenuItem(new ZoneShowOpenThermPresent(functionUnit), rows);
    description.appendMenuItem(new GenericFunctionGroup(functionUnit), rows);
    description.appendMenuItem(new ZoneShortName(functionUnit), rows);
    description.appendMenuItem(new ZoneFriendlyName(functionUnit), rows);
    description.appendMenuItem(new CurrentZoneType(functionUnit), rows);
    description.appendMenuItem(new ZoneIcon(functionUnit), rows);
    description.appendMenuItem(new ParentDevice(functionUnit), rows);
}
