/*
 * "Dummy" is the fallback menu description shown on a list-view menu screen, with a title and
 * description explaining that no real description was found.
 */
#include "app/dummymenudescription.h"

DummyMenuDescription::DummyMenuDescription()
{
    setName(QStringLiteral("Dummy"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString DummyMenuDescription::title() const
{
    return qtTrId("Dummy menu");
}

QString DummyMenuDescription::description() const
{
    return qtTrId("You're seeing a dummy menu because a regular menu description could not be found");
}
