#pragma once

#include <QString>

// Resource addresses of the icons that menus, tiles and screens show: a
// selected or unselected variant, in normal or small (30 by 30) size.

// "qrc:/resources/images/selected/" or ".../unselected/", plus "30x30/" when small.
QString getImagePath(bool selected, bool small);
QString getModeIconPath(int mode, bool selected, bool small);
QString getZoneIconPath(unsigned int zoneIcon, bool selected, bool small);
// The icon of the given name (without ".png").
QString getIconPath(const QString &name, bool selected, bool small);

// The icon name of an operating mode (0 heating, 1 off, 2 automatic heating
// and cooling, 3 cooling); empty for any other value.
QString getOperatingModeIconName(int mode);
// getIconPath of that name; an unknown mode gives the address of an empty name.
QString getOperatingModeIconPath(int mode, bool selected, bool small);
