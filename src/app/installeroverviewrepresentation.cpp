#include "app/installeroverviewrepresentation.h"

#include "app/navigationmanager.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "foundation/makeunique.h"

InstallerOverviewRepresentation::InstallerOverviewRepresentation()
    : MenuItemRepresentation(nullptr)
{
    setName(qtTrId("INSTALLER_SETUP_TITLE"));
    setDescription(qtTrId("INSTALLER_SETUP_DESCRIPTION"));
}

InstallerOverviewRepresentation::~InstallerOverviewRepresentation() = default;

void InstallerOverviewRepresentation::onSelected()
{
    const std::shared_ptr<DataModel> model =
        ScreenModelFactory::instance().create(QStringLiteral("InstallerOverviewDataModel"));
    if (!model)
        return;
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("InstallerOverview")),
                                             NavigationRequest(10, nullptr));
}
