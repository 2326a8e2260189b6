#include "menus/installerdetailswizardmenudescription.h"

InstallerDetailsWizardMenuDescription::InstallerDetailsWizardMenuDescription()
{
    setName(QStringLiteral("InstallerDetailsWizard"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setWizard(true);
}

QString InstallerDetailsWizardMenuDescription::title() const
{
    return qtTrId("INSTALLER_DETAILS_TITLE");
}

QString InstallerDetailsWizardMenuDescription::description() const
{
    return qtTrId("INSTALLER_DETAILS_SET_DESCRIPTION");
}
