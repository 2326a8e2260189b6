#include "app/unknownfunctiongrouprepresentation.h"

#include "app/genericfunctiongroupdatamodel.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "foundation/installermode.h"
#include "foundation/makeunique.h"
#include "system/functionunit.h"

UnknownFunctionGroupRepresentation::UnknownFunctionGroupRepresentation(FunctionUnit *unit)
    : FunctionGroupRepresentation(unit)
{}

void UnknownFunctionGroupRepresentation::onSelected()
{
    openGenericLists(functionUnit());
}

void UnknownFunctionGroupRepresentation::openGenericLists(FunctionUnit *unit)
{
    if (!unit)
        return;
    if (InstallerMode::instance().getAccessMode() > InstallerModeType::User) {
        NavigationManager::instance().showScreen(
            tavrino::make_unique<Screen>(std::make_shared<GenericFunctionGroupDataModel>(unit),
                                         QStringLiteral("MultipleListViews")),
            NavigationRequest(10, nullptr));
        return;
    }
    NavigationManager::instance().setNotificationText(1, qtTrId("ACTION_NO_AVAILABLE"), 5000);
}
