#include "menus/systemsettingsdescription.h"

SystemSettingsDescription::SystemSettingsDescription()
{
    setName(QStringLiteral("SystemSettingsMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString SystemSettingsDescription::title() const
{
    return qtTrId("SYSTEM_SETTINGS_TITLE");
}

QString SystemSettingsDescription::description() const
{
    return qtTrId("SYSTEM_SETTINGS_DESCRIPTION");
}
