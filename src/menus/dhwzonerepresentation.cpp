/*
 * Implements the hot-water and process-heat zone tiles on top of the generic zone tile. Each tile
 * binds the zone's flow temperature as its value. The hot-water tile also applies the OFF rule,
 * labels its header with "DHW" and picks what selection opens from the access mode.
 */
#include "menus/dhwzonerepresentation.h"

#include "app/functionunitmenu.h"
#include "app/quickselectzones.h"
#include "datapoints/hmitrendingstring.h"
#include "foundation/installermode.h"
#include "system/functionunit.h"

void DHWZoneRepresentation::onSelected()
{
    // A user (access mode at or below User) on a quick-select hot-water zone gets the quick-select
    // screen; an installer, or a zone without quick-select, gets the parameter menu.
    if (InstallerMode::instance().getAccessMode() <= InstallerModeType::User && isQuickselectDHWZone(functionUnit()))
        openUnitScreen(QStringLiteral("DHWZoneQuickselectDataModel"), QStringLiteral("ZoneQuickselectMenu"));
    else
        openFunctionUnitMenu(functionUnit());
}

void DHWZoneRepresentation::updateState()
{
    GenericZoneRepresentation::updateState();
    // Applied after the base refresh (value, then demand blink), so it acts on the freshly updated
    // state.
    applyOffRule(masterStatusRecord(), HmiTrendingString::HotWaterOnBit);
}

void DHWZoneRepresentation::setupDatapoints()
{
    bindFlowTemperature();
}

void DHWZoneRepresentation::updateHeaderItems()
{
    GenericZoneRepresentation::updateHeaderItems();
    // The base header (icon and name) comes first, then the label: the translated "DHW" with
    // sub-index 2 gives "DHW2".
    setZoneLabel(qtTrId("DHW"));
}

void ProcessHeatZoneRepresentation::onSelected()
{
    openFunctionUnitMenu(functionUnit());
}

void ProcessHeatZoneRepresentation::setupDatapoints()
{
    bindFlowTemperature();
}

// Left empty on purpose, so this tile shows none of the base tile's consumer-activity lines.
void ProcessHeatZoneRepresentation::updateDetailItems() {}
