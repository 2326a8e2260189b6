#pragma once

#include <QString>

// The one way a page about one unit (a zone, a tank, an appliance) is
// titled: the unit's name, ": " and the page's own title. A page names its
// unit only where the unit tells it apart from its like (the holiday of one
// zone from another's); a page about the installation as a whole (the
// system settings, the main menu) carries its own title alone. Without a
// name, or with a title that names the unit already ("Buffer tank
// schedule" of the unit "Buffer tank"; a blank and a hyphen between its
// words alike, "Hot-water setup" of "Hot water"), the page's title stands
// alone.
QString unitScreenTitle(const QString &unitName, const QString &pageTitle);
