/*
 * Main-menu row without a unit that opens the installer overview: the factory builds an
 * InstallerOverviewDataModel, shown on the InstallerOverview screen.
 */
#include "app/installeroverviewrepresentation.h"

#include "app/openscreen.h"
#include "app/screenmodelfactory.h"

InstallerOverviewRepresentation::InstallerOverviewRepresentation()
    : MenuItemRepresentation(nullptr)
{
    setName(qtTrId("INSTALLER_SETUP_TITLE"));
    setDescription(qtTrId("INSTALLER_SETUP_DESCRIPTION"));
}

InstallerOverviewRepresentation::~InstallerOverviewRepresentation() = default;

void InstallerOverviewRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("InstallerOverviewDataModel")),
               QStringLiteral("InstallerOverview"));
}
