/*
 * Builds the root menu shown on the DialWrapMenu screen. The list is assembled afresh at each
 * createMenuItems call, so the rows offered follow the access mode and cascade detection of that
 * moment; every row passes through appendMenuItem, which may drop it when hidden.
 */
#include "app/mainmenudescription.h"

#include "app/errorhistoryrepresentation.h"
#include "app/homescreenselection.h"
#include "app/installeroverview.h"
#include "app/installeroverviewrepresentation.h"
#include "app/showversionrepresentation.h"
#include "app/staticmenurepresentation.h"
#include "app/systemoverviewrepresentation.h"
#include "foundation/installermode.h"

MainMenuDescription::MainMenuDescription()
{
    setName(QStringLiteral("MainMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString MainMenuDescription::title() const
{
    return qtTrId("MAIN_MENU_TITLE");
}

QString MainMenuDescription::description() const
{
    return qtTrId("MAIN_MENU_DESCRIPTION");
}

namespace {

MenuItemRepresentation *withIcon(MenuItemRepresentation *item, const QString &iconName)
{
    // Sets the icon with the second argument false and returns the same row, so it can wrap a
    // constructor inline.
    item->setIcons(iconName, false);
    return item;
}

} // namespace

QList<QObject *> MainMenuDescription::createMenuItems()
{
    const QString installer = QStringLiteral("Installer");
    const QString information = QStringLiteral("Information");
    QList<QObject *> items;
    // The installer entry always comes first and has no unit, so its texts offer to enable or
    // disable access.
    appendMenuItem(new InstallerOverview(nullptr), items);
    // Same threshold as InstallerOverview: any mode above User adds the four installer rows.
    if (InstallerMode::instance().getAccessMode() > InstallerModeType::User) {
        appendMenuItem(withIcon(new InstallerOverviewRepresentation(), installer), items);
        appendMenuItem(withIcon(new StaticMenuRepresentation(QStringLiteral("CommissioningMenu"), nullptr), installer),
                       items);
        appendMenuItem(withIcon(new StaticMenuRepresentation(QStringLiteral("AdvancedServiceMenu"), nullptr), installer),
                       items);
        appendMenuItem(withIcon(new ErrorHistoryRepresentation(), installer), items);
    }
    appendMenuItem(withIcon(new StaticMenuRepresentation(QStringLiteral("SystemSettingsMenu"), nullptr),
                            QStringLiteral("Gear")),
                   items);
    // Same cascade test as the home screen choice, read from the installation now.
    if (useGraphicalCascadeHomeScreen())
        appendMenuItem(withIcon(new SystemOverviewRepresentation(), information), items);
    appendMenuItem(withIcon(new ShowVersionRepresentation(), information), items);
    return items;
}
