/*
 * Looks up a unit type's parameter menu and opens either its specialized page or, when none is
 * registered, the generic lists that only installers may open.
 */
#include "app/functionunitmenu.h"

#include "app/functiongroupmenus.h"
#include "app/genericfunctiongroupdatamodel.h"
#include "app/menudescription.h"
#include "app/navigationmanager.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "datapoints/ifunctionunit.h"
#include "foundation/installermode.h"

void openFunctionUnitMenu(IFunctionUnit *unit)
{
    if (!unit)
        return;
    // The lookup gives null when no menu is registered for the type or no lookup was installed.
    MenuDescription *menu = FunctionGroupMenus::find(unit->getFunctionGroupType());
    if (!menu) {
        openGenericLists(unit);
        return;
    }
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("SpecializedFunctionGroupDataModel"), unit),
               menu->screenName());
}

void openGenericLists(IFunctionUnit *unit)
{
    if (!unit)
        return;
    // Installer and every level above it get the lists; only User is turned away.
    if (InstallerMode::instance().getAccessMode() > InstallerModeType::User) {
        openScreen(std::make_shared<GenericFunctionGroupDataModel>(unit), QStringLiteral("MultipleListViews"));
        return;
    }
    // The user is told why: these settings are the installer's.
    NavigationManager::instance().setNotificationText(1, qtTrId("UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED"), 5000);
}
