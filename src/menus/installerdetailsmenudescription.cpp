#include "menus/installerdetailsmenudescription.h"

InstallerDetailsMenuDescription::InstallerDetailsMenuDescription()
{
    setName(QStringLiteral("InstallerDetails"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString InstallerDetailsMenuDescription::title() const
{
    return qtTrId("INSTALLER_DETAILS_TITLE");
}

QString InstallerDetailsMenuDescription::description() const
{
    return qtTrId("INSTALLER_DETAILS_REVIEW_DESCRIPTION");
}
