#include "menus/dhwzonerepresentation.h"

#include "foundation/installermode.h"

namespace {

// Byte 0 of the master node's status record: hot water is on.
const int HotWaterOnBit = 0;

// Hot-water zones whose users get the quick-select: tank, electrical tank,
// layered tank, BIC and commercial.
bool hasQuickselect(int subtype)
{
    return subtype == 7 || subtype == 8 || subtype == 11 || subtype == 12 || subtype == 13;
}

} // namespace

void DHWZoneRepresentation::onSelected()
{
    if (InstallerMode::instance().getAccessMode() <= InstallerModeType::User && hasQuickselect(zoneSubtype()))
        openUnitScreen(QStringLiteral("DHWZoneQuickselectDataModel"), QStringLiteral("ZoneQuickselectMenu"));
    else
        openUnitScreen(QStringLiteral("SpecializedFunctionGroupDataModel"), QStringLiteral("ListViewMenu"));
}

void DHWZoneRepresentation::updateState()
{
    GenericZoneRepresentation::updateState();
    applyOffRule(HotWaterOnBit);
}

void DHWZoneRepresentation::setupDatapoints()
{
    bindFlowTemperature();
}

void DHWZoneRepresentation::updateHeaderItems()
{
    GenericZoneRepresentation::updateHeaderItems();
    setZoneLabel(QStringLiteral("DHW"));
}

void ProcessHeatZoneRepresentation::onSelected()
{
    openUnitScreen(QStringLiteral("SpecializedFunctionGroupDataModel"), QStringLiteral("ListViewMenu"));
}

void ProcessHeatZoneRepresentation::setupDatapoints()
{
    bindFlowTemperature();
}

void ProcessHeatZoneRepresentation::updateDetailItems() {}
