/*
 * Registers three classes under their own QML module names, each at version 1.0, so that QML files
 * can import their enumerations.
 */
#include "app/registerqmlenums.h"

#include "app/menuitemrepresentation.h"
#include "dictionary/warningtype.h"
#include "foundation/installermodetype.h"

#include <QtQml>

void registerQmlEnums()
{
    qmlRegisterType<WarningType>("WarningTypeEnum", 1, 0, "WarningType");
    qmlRegisterType<InstallerModeType>("InstallerModeEnum", 1, 0, "InstallerModeType");
    qmlRegisterType<MenuItemRepresentation>("MenuItemType", 1, 0, "MenuItemType");
}
