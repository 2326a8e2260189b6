/*
 * Provides two water-pressure tiles. The base builds a one-decimal value representation of the
 * water pressure datapoint, re-reads it on each state update, and adds a low-pressure line from
 * bit 7 of byte 1 of the appliance's display record for the node. The auto-filling subclass keeps
 * that value but replaces the detail line with the filling state text. It opens the filling screen
 * on selection instead of showing a notification.
 */
#include "menus/waterpressurerepresentation.h"

#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "appliance/appliancestate.h"
#include "dictionary/datapointindexes.h"
#include "menus/tiletexts.h"
#include "system/functionunit.h"

namespace {

const uint16_t FillingState = 0x50AA;
// Byte 1 of the status record: water pressure low.
const size_t PressureLowBit = 7;

} // namespace

void WaterPressureRepresentation::onSelected()
{
    NavigationManager::instance().setNotificationText(1, qtTrId("ACTION_NO_AVAILABLE"), 5000);
}

void WaterPressureRepresentation::updateState()
{
    MetaDataPointRepresentation *representation = valueRepresentation();
    // No value representation exists when the unit has no pressure datapoint or none could be
    // created, and then the tile value is left as it is.
    if (!representation)
        return;
    // The value is read again before it is copied into the tile.
    representation->updateValue();
    setValue(representation->value());
}

void WaterPressureRepresentation::setupDatapoints()
{
    IMetaDataPoint *pressure = functionUnit()->getMetaDataPoint(DatapointIndex::WaterPressure, -1);
    setIcons(QStringLiteral("Pressure"), true);
    // The pressure icon is set even when the datapoint is missing.
    if (!pressure)
        return;
    MetaDataPointRepresentation *representation = MetaDataPointRepresentation::create(pressure, true);
    if (!representation)
        return;
    representation->setDecimals(1);
    setValueRepresentation(representation);
    setUnitText(qtTrId("PRESSURE_CURRENT"));
}

void WaterPressureRepresentation::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    setDetailItem(QStringLiteral("headerNameText2"), qtTrId("PRESSURE_WATER"));
}

void WaterPressureRepresentation::updateDetailItems()
{
    const HmiTrendingString record = ApplianceState::instance().getHMIDisplayInfo(functionUnit()->getNode());
    // The warning line is only written while this bit is set.
    if (record.byte1Bits[PressureLowBit])
        setDetailItem(QStringLiteral("detailTextLine1"), qtTrId("PRESSURE_WATER_LOW"));
}

void AutoFillingWaterPressureRepresentation::onSelected()
{
    // Without a node the filling model works on the first auto-filling unit.
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("AutoFillingDataModel"), nullptr),
               QStringLiteral("WaterPressureFillingScreen"));
}

void AutoFillingWaterPressureRepresentation::updateDetailItems()
{
    // Goes through enumValueText, so a missing or unreadable filling state shows "--".
    setDetailItem(QStringLiteral("detailTextLine1"), enumValueText(functionUnit(), FillingState));
}
