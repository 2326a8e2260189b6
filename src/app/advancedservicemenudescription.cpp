/*
 * Builds the installer's advanced service menu, "AdvancedServiceMenu" on the "DialWrapMenu"
 * screen. Its rows are configuration numbers, CAN reset, save commissioning, an optional revert
 * row and factory reset, in that order. Whether the revert row appears is decided each time the
 * items are built: by an injected test when one is set, otherwise by commissioningSettingsExist.
 */
#include "app/advancedservicemenudescription.h"

#include "app/configurationnumberrepresentation.h"
#include "app/factoryresetrepresentation.h"
#include "app/resetcanrepresentation.h"
#include "app/revertcommissioningrepresentation.h"
#include "app/savecommissioningrepresentation.h"

#include "system/systemconfigurationhelper.h"

AdvancedServiceMenuDescription::AdvancedServiceMenuDescription()
{
    setName(QStringLiteral("AdvancedServiceMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
}

QString AdvancedServiceMenuDescription::title() const
{
    return qtTrId("ADVANCED_SERVICE_MENU_TITLE");
}

QString AdvancedServiceMenuDescription::description() const
{
    return qtTrId("ADVANCED_SERVICE_MENU_DESCRIPTION");
}

namespace {

std::function<bool()> &commissioningSettingsTest()
{
    // A function-local static, so one test is shared by every instance; it stays empty until
    // setCommissioningSettingsTest stores one.
    static std::function<bool()> test;
    return test;
}

bool commissioningSettingsStored()
{
    if (commissioningSettingsTest())
        return commissioningSettingsTest()();
    return commissioningSettingsExist();
}

} // namespace

void AdvancedServiceMenuDescription::setCommissioningSettingsTest(std::function<bool()> test)
{
    // Passing an empty function makes commissioningSettingsStored fall back to
    // commissioningSettingsExist again.
    commissioningSettingsTest() = std::move(test);
}

QList<QObject *> AdvancedServiceMenuDescription::createMenuItems()
{
    QList<QObject *> items;
    appendMenuItem(new ConfigurationNumberRepresentation(), items);
    appendMenuItem(new ResetCANRepresentation(), items);
    appendMenuItem(new SaveCommissioningRepresentation(), items);
    // Checked on every build, so the revert row follows the current state each time the menu is
    // created.
    if (commissioningSettingsStored())
        appendMenuItem(new RevertCommissioningRepresentation(), items);
    appendMenuItem(new FactoryResetRepresentation(), items);
    return items;
}
