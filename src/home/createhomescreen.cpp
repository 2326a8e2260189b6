#include "home/createhomescreen.h"

#include "app/homescreenselection.h"
#include "app/installeroverview.h"
#include "app/navigationmanager.h"
#include "app/screenmodelfactory.h"
#include "app/screen.h"
#include "app/tilefactory.h"
#include "foundation/makeunique.h"
#include "home/graphicalcascadedatamodel.h"
#include "home/mainscreendatamodel.h"

std::unique_ptr<Screen> createHomeScreen()
{
    if (useGraphicalCascadeHomeScreen()) {
        std::shared_ptr<DataModel> model = std::make_shared<GraphicalCascadeDataModel>(isCascadeInstalled());
        return tavrino::make_unique<Screen>(model, QStringLiteral("GraphicalCascadeScreen"));
    }
    std::shared_ptr<DataModel> model = std::make_shared<MainScreenDataModel>();
    return tavrino::make_unique<Screen>(model, QStringLiteral("MainScreen"));
}

void registerHomeScreen()
{
    NavigationManager::instance().setHomeScreenFactory(&createHomeScreen);
    ScreenModelFactory::instance().registerModel(QStringLiteral("MainScreenDataModel"), [] {
        return std::shared_ptr<DataModel>(std::make_shared<MainScreenDataModel>());
    });
    // The installer access tile lives beside the main menu's entry.
    TileFactory::instance().registerUnitTile<InstallerOverview>(QStringLiteral("InstallerOverview"));
}
