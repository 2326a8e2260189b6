/*
 * Defines the installer-details wizard: the same two master-node rows as the installer-details
 * menu, flagged as a wizard and editable whatever the access mode.
 */
#include "menus/installerdetailswizardmenudescription.h"

#include "menus/installerdetailsmenudescription.h"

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

QList<QObject *> InstallerDetailsWizardMenuDescription::createMenuItems()
{
    QList<QObject *> rows;
    // The rows are always editable, unlike InstallerDetailsMenuDescription, which makes them
    // read-only for a user.
    appendInstallerDetails(*this, rows, false);
    return rows;
}
