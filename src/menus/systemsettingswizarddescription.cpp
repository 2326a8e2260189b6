#include "menus/systemsettingswizarddescription.h"

SystemSettingsWizardDescription::SystemSettingsWizardDescription()
{
    setName(QStringLiteral("SystemSettingsWizardMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
    setWizard(true);
}

QString SystemSettingsWizardDescription::title() const
{
    return qtTrId("COMMISSIONING_WIZARD_TITLE");
}

QString SystemSettingsWizardDescription::description() const
{
    return qtTrId("COMMISSIONG_WIZARD_DESCRIPTION");
}
