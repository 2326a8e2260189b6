#include "menus/dhwzonerepresentation.h"

#include "app/quickselectzones.h"
#include "foundation/installermode.h"
#include "system/functionunit.h"

namespace {

// Byte 0 of the master node's status record: hot water is on.
const int HotWaterOnBit = 0;

} // namespace

void DHWZoneRepresentation::onSelected()
{
    if (InstallerMode::instance().getAccessMode() <= InstallerModeType::User && isQuickselectDHWZone(functionUnit()))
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
