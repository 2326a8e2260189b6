/*
 * Builds the system settings menu, shown on the DialWrapMenu screen, as a list of eleven rows made
 * fresh on each createMenuItems call. Six rows are backed by a data model that the screen model
 * factory makes by class name, paired with the page that shows it. A row whose model the factory
 * cannot make is skipped, so the list can come out shorter. The other rows are fixed
 * representation objects appended unconditionally.
 */
#include "menus/systemsettingsdescription.h"

#include "app/activitynamescoolingrepresentation.h"
#include "app/defaultmenuitemrepresentation.h"
#include "app/firmwareupdaterepresentation.h"
#include "app/screenmodelfactory.h"
#include "app/staticmenurepresentation.h"
#include "menus/costcalculationmenurepresentation.h"

namespace {

// A row that opens a new model of the class on the page; none when no
// maker is registered (logged by the factory).
void appendModelRow(const MenuDescription &menu, const std::shared_ptr<DataModel> &model, const char *page,
                    QList<QObject *> &items)
{
    // A null model means the factory had no maker for the name, so the row is dropped rather than
    // opening a page without data.
    if (model)
        menu.appendMenuItem(new DefaultMenuItemRepresentation(QString::fromLatin1(page), model), items);
}

} // namespace

SystemSettingsDescription::SystemSettingsDescription()
{
    setName(QStringLiteral("SystemSettingsMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString SystemSettingsDescription::title() const
{
    return qtTrId("SYSTEM_SETTINGS_TITLE");
}

QString SystemSettingsDescription::description() const
{
    return qtTrId("SYSTEM_SETTINGS_DESCRIPTION");
}

QList<QObject *> SystemSettingsDescription::createMenuItems()
{
    const ScreenModelFactory &models = ScreenModelFactory::instance();
    QList<QObject *> items;
    appendModelRow(*this, models.create(QStringLiteral("SetDateTimeDataModel")), "SetTimestampScreen", items);
    // Not in the wizard: after a choice the model goes home.
    appendModelRow(*this, models.createWithWizardFlag(QStringLiteral("CountryLanguageDataModel"), false),
                   "CountryLanguageScreen", items);
    // Daylight saving and the click sound below share the generic enum editor page; only the model
    // differs.
    appendModelRow(*this, models.create(QStringLiteral("DSTDataModel")), "EnumParameterScreen", items);
    appendMenuItem(new StaticMenuRepresentation(QStringLiteral("InstallerDetails"), nullptr), items);
    appendMenuItem(new CostCalculationMenuRepresentation(nullptr), items);
    appendModelRow(*this, models.create(QStringLiteral("ActivityNamesHeatingDataModel")), "ListViewMenu", items);
    appendMenuItem(new ActivityNamesCoolingRepresentation(), items);
    appendModelRow(*this, models.create(QStringLiteral("ScreenBrightnessDataModel")), "NumericListScreen", items);
    appendModelRow(*this, models.create(QStringLiteral("ClickerSettingsDataModel")), "EnumParameterScreen", items);
    appendMenuItem(new FirmwareUpdateRepresentation(), items);
    appendMenuItem(new StaticMenuRepresentation(QStringLiteral("LicenseInformationMenu"), nullptr), items);
    return items;
}
