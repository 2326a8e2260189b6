#include "app/installeroverview.h"

#include "foundation/iconpaths.h"
#include "foundation/installermode.h"

namespace {

std::function<void()> &accessDialog()
{
    static std::function<void()> show;
    return show;
}

} // namespace

InstallerOverview::InstallerOverview(FunctionUnit *unit)
    : MenuItemRepresentation(nullptr)
    , m_unit(unit)
{
    if (m_unit)
        return;
    setIcon(getIconPath(QStringLiteral("Installer"), false, false));
    setIconSelected(getIconPath(QStringLiteral("Installer"), true, false));
    if (InstallerMode::instance().getAccessMode() > InstallerModeType::User) {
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
    if (accessDialog())
        accessDialog()();
}

void InstallerOverview::setAccessDialog(std::function<void()> showAccessDialog)
{
    accessDialog() = std::move(showAccessDialog);
}
