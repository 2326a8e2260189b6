#include "app/mainmenudescription.h"

MainMenuDescription::MainMenuDescription()
{
    setName(QStringLiteral("MainMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString MainMenuDescription::title() const
{
    return qtTrId("MAIN_MENU_TITLE");
}

QString MainMenuDescription::description() const
{
    return qtTrId("MAIN_MENU_DESCRIPTION");
}
