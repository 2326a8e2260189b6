/*
 * Runs the primary hot-water tile. setupDatapoints picks the temperature to show and binds it.
 * updateState adds the pump blink and the off rule on top of the base refresh. The header reads
 * the unit's own node, and the detail panel shows its consumer activity. Two status records are
 * read: masterStatusRecord for the blink and "OFF", and the unit node's record from ApplianceState
 * for the header pump.
 */
#include "menus/dhwprimaryrepresentation.h"

#include "app/metadatapointrepresentation.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "appliance/appliancestate.h"
#include "datapoints/hmitrendingstring.h"
#include "foundation/iconpaths.h"
#include "foundation/installermode.h"
#include "system/functionunit.h"
#include "system/iconsumeractivity.h"

namespace {

const uint16_t DhwTankTemperature = 0x5601;
const uint16_t HotWaterTemperature = 0x5609;
const uint16_t HotWaterTemperatureOther = 0x5610;

// Byte 2 of a status record: the hot-water pump runs.
const int PumpBit = 4;

} // namespace

void DHWPrimaryRepresentation::onSelected()
{
    FunctionUnit *unit = functionUnit();
    // A tile without a unit opens nothing.
    if (!unit)
        return;
    // Modes at or below User count as users here.
    const bool user = InstallerMode::instance().getAccessMode() <= InstallerModeType::User;
    if (user)
        openScreen(
            ScreenModelFactory::instance().createForUnit(QStringLiteral("DHWPrimaryZoneQuickselectDataModel"), unit),
            QStringLiteral("ZoneQuickselectMenu"));
    else
        openScreen(
            ScreenModelFactory::instance().createForUnit(QStringLiteral("SpecializedFunctionGroupDataModel"), unit),
            QStringLiteral("ListViewMenu"));
}

void DHWPrimaryRepresentation::updateState()
{
    SpecializedFunctionGroupRepresentation::updateState();
    const HmiTrendingString record = masterStatusRecord();
    // The blink follows the pump bit of the master record, not this unit's node.
    setBlink(record.byte2Bits[PumpBit]);
    applyOffRule(record, HmiTrendingString::HotWaterOnBit);
}

void DHWPrimaryRepresentation::setupDatapoints()
{
    // The icons are set before the unit check, so even a tile without a unit has them.
    setIcons(QStringLiteral("DHW_v1"), true);
    FunctionUnit *unit = functionUnit();
    if (!unit)
        return;
    // The tank sensor, else the hot-water temperature.
    setUnitText(qtTrId("TANK_TEMP"));
    // These lookups use sub-index 0, not -1.
    IMetaDataPoint *temperature = unit->getMetaDataPoint(DhwTankTemperature, 0);
    // Example: a unit with only 0x5610 misses 0x5601 and 0x5609, gets "DHW_TEMP" as its unit text
    // and shows 0x5610.
    if (!temperature) {
        setUnitText(qtTrId("DHW_TEMP"));
        temperature = unit->getMetaDataPoint(HotWaterTemperature, 0);
    }
    if (!temperature)
        temperature = unit->getMetaDataPoint(HotWaterTemperatureOther, 0);
    MetaDataPointRepresentation *representation =
        temperature ? MetaDataPointRepresentation::create(temperature, true) : nullptr;
    if (representation)
        representation->setDecimals(1);
    // A null representation is passed on too, so a unit with none of the three points shows no
    // value.
    setValueRepresentation(representation);
}

void DHWPrimaryRepresentation::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    FunctionUnit *unit = functionUnit();
    setDetailItem(QStringLiteral("headerNameText2"), unit ? unit->getName() : QString());
    // Without a unit, the record is asked for with a null node.
    const HmiTrendingString record = ApplianceState::instance().getHMIDisplayInfo(unit ? unit->getNode() : nullptr);
    // The page shows the pump only while it turns.
    setDetailItem(QStringLiteral("headerStateIcon1Rotate"),
                  record.byte2Bits[PumpBit] ? QStringLiteral("true") : QStringLiteral("false"));
    // The pump icon is always set; only its rotation follows the pump bit.
    setDetailItem(QStringLiteral("headerStateIcon1"), getIconPath(QStringLiteral("Pump"), false, false));
}

void DHWPrimaryRepresentation::updateDetailItems()
{
    IConsumerActivity *activity = functionUnit() ? functionUnit()->getConsumerActivity() : nullptr;
    // Without an activity, the panel keeps what it showed before.
    if (!activity)
        return;
    setActivityDetailItems(activity);
}
