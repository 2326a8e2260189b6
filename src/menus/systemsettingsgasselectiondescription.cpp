#include "menus/systemsettingsgasselectiondescription.h"

SystemSettingsGasSelectionDescription::SystemSettingsGasSelectionDescription()
{
    setName(QStringLiteral("SystemSettingsGasSelectionMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
    setWizard(true);
}

QString SystemSettingsGasSelectionDescription::title() const
{
    return qtTrId("GAS_TYPE_SELECTION_TITLE");
}

QString SystemSettingsGasSelectionDescription::description() const
{
    return qtTrId("EMPTY_STRING");
}
