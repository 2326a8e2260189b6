/*
 * Builds the installer-details menu from two datapoints of the master node. The rows come from a
 * free function that the wizard variant shares, so both list the same rows and differ only in
 * whether they can be edited.
 */
#include "menus/installerdetailsmenudescription.h"

#include "datapoints/inode.h"
#include "foundation/installermode.h"
#include "system/functionunitmapper.h"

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

QList<QObject *> InstallerDetailsMenuDescription::createMenuItems()
{
    QList<QObject *> rows;
    // Taken at each build: an installer who logged in meanwhile may edit.
    appendInstallerDetails(*this, rows, InstallerMode::instance().getAccessMode() == InstallerModeType::User);
    return rows;
}

void appendInstallerDetails(const MenuDescription &description, QList<QObject *> &rows, bool readOnly)
{
    // The master node is looked up with index 0; without it the rows stay empty.
    INode *master = FunctionUnitMapper::instance()->getMasterNode(0);
    if (!master)
        return;
    // Both datapoints are read at sub-index 0 with no extra text, and 0x304A comes before 0x304B.
    description.appendInstallationDatapoint(master, rows, 0x304A, 0, readOnly, QString());
    description.appendInstallationDatapoint(master, rows, 0x304B, 0, readOnly, QString());
}
