/*
 * Names the disabled-zone menu and its list screen; it does not override
 * appendFunctionGroupMenuItems.
 */
#include "menus/zonedisabledmenudescription.h"

ZoneDisabledMenuDescription::ZoneDisabledMenuDescription()
{
    setName(QStringLiteral("FG0101_A_01"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
