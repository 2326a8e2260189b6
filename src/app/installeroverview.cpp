/*
 * Installer-access item in two forms: with a unit it is a main-screen tile whose value datapoint
 * comes from the unit's node, and without one it is the main menu's entry, whose texts are fixed
 * at construction. Both show on or off from the access mode read afresh at each update, and
 * selecting either opens the access dialog.
 */
#include "app/installeroverview.h"

#include "app/accesshelper.h"
#include "app/metadatapointrepresentation.h"
#include "datapoints/inode.h"
#include "foundation/installermode.h"
#include "system/functionunit.h"

namespace {

bool accessOn()
{
    // Any access mode above User counts as on.
    return InstallerMode::instance().getAccessMode() > InstallerModeType::User;
}

QString onOff()
{
    return accessOn() ? qtTrId("ON") : qtTrId("OFF");
}

} // namespace

InstallerOverview::InstallerOverview(FunctionUnit *unit)
    : SpecializedFunctionGroupRepresentation(unit)
{
    // The tile form is initialised through init(); the menu form only sets icon and texts, which
    // do not follow later changes of access mode.
    if (unit) {
        init();
        return;
    }
    setIcons(QStringLiteral("Installer"), false);
    if (accessOn()) {
        setName(qtTrId("INSTALLER_ACCESS_DISABLE"));
        setDescription(qtTrId("INSTALLER ACEESS_DISABLE_DESCRIPTION"));
    } else {
        setName(qtTrId("INSTALLER_ACCESS_ENABLE"));
        setDescription(qtTrId("INSTALLER_ACCESS_ENABLE_DESCRIPTION"));
    }
}

InstallerOverview::~InstallerOverview() = default;

void InstallerOverview::onSelected()
{
    AccessHelper::instance().showAccessDialog();
}

void InstallerOverview::setupDatapoints()
{
    // No unit or no node leaves the tile with icons but no value representation.
    INode *node = functionUnit() ? functionUnit()->getNode() : nullptr;
    MetaDataPointRepresentation *representation =
        node ? MetaDataPointRepresentation::create(node->findMandatoryMetaDataPoint(0x1003, 1), false) : nullptr;
    setIcons(QStringLiteral("Installer"), true);
    if (representation) {
        representation->setDecimals(1);
        setValueRepresentation(representation);
    }
}

void InstallerOverview::updateState()
{
    setValue(onOff());
}

void InstallerOverview::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    setDetailItem(QStringLiteral("headerNameText2"), qtTrId("INSTALLER_ACCESS_HEADER"));
}

void InstallerOverview::updateBigItem()
{
    setDetailItem(QStringLiteral("bigItemValueText"), onOff());
    setDetailItem(QStringLiteral("bigItemUnitText"), qtTrId("INSTALLER_ACCESS"));
}
