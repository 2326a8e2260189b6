/*
 * Fills the tiles of heat producers and registers them with the tile factory. Each kind binds its
 * icon and the flow-temperature value through bindProducer. Its detail panel is built from the
 * node's status record: a state line with an icon, a second line, and a manual-heat-demand line.
 * Gas- and oil-fired tiles share updateBurnerDetails. The heat-pump and micro-CHP tiles read
 * different bits of the same record.
 */
#include "menus/producerrepresentation.h"

#include "app/metadatapointrepresentation.h"
#include "app/tilefactory.h"
#include "appliance/appliancestate.h"
#include "datapoints/hmitrendingstring.h"
#include "datapoints/imetadatapointenum.h"
#include "dictionary/datapointindexes.h"
#include "foundation/iconpaths.h"
#include "menus/dhwprimaryrepresentation.h"
#include "system/functionunit.h"

namespace {

const uint16_t ManualHeatDemandIndex = 0x3002;
const uint8_t ModulatingOilBoiler = 0x62;

// Byte 1 of the status record.
const int FlameBit = 0;
const int HeatPumpBit = 1;

QString smallIcon(const char *name)
{
    return getIconPath(QLatin1String(name), false, true);
}

// A null unit asks for the record of a null node.
HmiTrendingString statusRecord(FunctionUnit *unit)
{
    return ApplianceState::instance().getHMIDisplayInfo(unit ? unit->getNode() : nullptr);
}

// Null when the unit is null, the datapoint is missing or it is not an enum datapoint.
IMetaDataPointEnum *enumeration(FunctionUnit *unit, uint16_t index)
{
    return unit ? dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(index, 0)) : nullptr;
}

// A load-test mode runs for 1 to 254; 0 and 255 mean none.
bool isLoadTestRunning(uint8_t mode)
{
    return mode != 0 && mode != 0xFF;
}

bool isBackupOn(const HmiTrendingString &record)
{
    // The back-up counts as on if any one of bits 2, 3 or 4 of byte 1 is set.
    return record.byte1Bits[2] || record.byte1Bits[3] || record.byte1Bits[4];
}

// "POWER" directly followed by the power in percent (bytes 15-16 are
// hundredths), shortest form: "POWER45.5%".
QString powerText(const HmiTrendingString &record)
{
    // The 'g' format with precision 6 drops trailing zeros. For example, 12345 gives 123.45 and so
    // "POWER123.45%", and 10000 gives "POWER100%".
    return qtTrId("POWER") + QString::number(record.bytes15And16 * 0.01, 'g', 6) + QLatin1Char('%');
}

template <class Tile> void registerProducerTile(const char *className)
{
    // Each producer tile has init() run by the creator, unlike OperatingModeOverview, which runs
    // it in its constructor.
    TileFactory::instance().registerUnitTile(QLatin1String(className), [](FunctionUnit *unit) {
        auto *tile = new Tile(unit);
        tile->init();
        return tile;
    });
}

} // namespace

void ProducerRepresentation::updateBigItem()
{
    MetaDataPointRepresentation *representation = valueRepresentation();
    if (!representation)
        return;
    // Reads the representation's text directly instead of the tile's value.
    setDetailItem(QStringLiteral("bigItemValueText"), representation->getValueText());
    setDetailItem(QStringLiteral("bigItemUnitText"), qtTrId("FLOW_TEMP"));
}

void ProducerRepresentation::bindProducer(const QString &iconName)
{
    setIcons(iconName, true);
    IMetaDataPoint *flow =
        functionUnit() ? functionUnit()->getMetaDataPoint(DatapointIndex::ProducerFlowTemperature, 0) : nullptr;
    // A missing flow datapoint leaves the tile with no value representation, so updateBigItem
    // returns early.
    MetaDataPointRepresentation *representation = flow ? MetaDataPointRepresentation::create(flow, true) : nullptr;
    if (representation)
        representation->setDecimals(1);
    setValueRepresentation(representation);
}

void ProducerRepresentation::updateManualHeatDemand()
{
    // Cleared first, so a line left over from an earlier update disappears when the datapoint is
    // missing, unreadable or 0.
    setDetailItem(QStringLiteral("detailTextLine3"), QString());
    IMetaDataPointEnum *demand = enumeration(functionUnit(), ManualHeatDemandIndex);
    if (!demand)
        return;
    bool ok = false;
    // Any positive value counts as a manual demand.
    const uint8_t value = demand->getValue(&ok, 0);
    if (ok && value > 0)
        setDetailItem(QStringLiteral("detailTextLine3"), qtTrId("HEAT_DEMAND_MANUAL"));
}

void ProducerRepresentation::setBurnerLine(const HmiTrendingString &record)
{
    QString icon;
    QString text;
    // Priority runs de-air, then load test, then flame, then off. For example, loadTestMode 0xFF
    // with the flame bit set gives BURNER_ON.
    if (record.deaerationActive) {
        icon = smallIcon("Pump");
        text = qtTrId("DE-AIR");
    } else if (isLoadTestRunning(record.loadTestMode)) {
        icon = smallIcon("Chimney_sweep");
        // If the unit has no load-test datapoint, the text stays empty while the icon is still
        // shown.
        if (IMetaDataPointEnum *mode = enumeration(functionUnit(), DatapointIndex::LoadTestMode))
            text = mode->getDescriptionOfValue(record.loadTestMode);
    } else if (record.byte1Bits[FlameBit]) {
        icon = smallIcon("Flame");
        text = qtTrId("BURNER_ON");
    } else {
        icon = smallIcon("Flame_off");
        text = qtTrId("BURNER_OFF");
    }
    setDetailItem(QStringLiteral("detailIcon"), icon);
    setDetailItem(QStringLiteral("detailTextLine1"), text);
}

void ProducerRepresentation::updateBurnerDetails()
{
    // One record feeds both lines, so the power and burner state come from the same read.
    const HmiTrendingString record = statusRecord(functionUnit());
    setDetailItem(QStringLiteral("detailTextLine2"), powerText(record));
    setBurnerLine(record);
    updateManualHeatDemand();
}

void GasFiredProducerRepresentation::setupDatapoints()
{
    bindProducer(QStringLiteral("Boiler"));
}

void GasFiredProducerRepresentation::updateDetailItems()
{
    updateBurnerDetails();
}

void OilFiredProducerRepresentation::setupDatapoints()
{
    // Only the top byte of the group type is compared; a null unit gets the Oil_burner icon.
    const bool modulating = functionUnit() && (functionUnit()->getFunctionGroupType() >> 24) == ModulatingOilBoiler;
    bindProducer(modulating ? QStringLiteral("Heat_exchanger") : QStringLiteral("Oil_burner"));
}

void OilFiredProducerRepresentation::updateDetailItems()
{
    updateBurnerDetails();
}

void HeatPumpProducerRepresentation::setupDatapoints()
{
    bindProducer(QStringLiteral("Heat_pump"));
}

void HeatPumpProducerRepresentation::updateDetailItems()
{
    // The heat pump state uses bit 1 of byte 1 instead of the flame bit.
    const HmiTrendingString record = statusRecord(functionUnit());
    const bool heatPumpOn = record.byte1Bits[HeatPumpBit];
    if (record.deaerationActive) {
        setDetailItem(QStringLiteral("detailIcon"), smallIcon("Pump"));
        setDetailItem(QStringLiteral("detailTextLine1"), qtTrId("DE-AIR"));
    } else if (heatPumpOn) {
        setDetailItem(QStringLiteral("detailTextLine1"), qtTrId("HEAT_PUMP_ON"));
        setDetailItem(QStringLiteral("detailIcon"), smallIcon("Propeller"));
    } else {
        setDetailItem(QStringLiteral("detailTextLine1"), qtTrId("HEAT_PUMP_OFF"));
    }
    setDetailItem(QStringLiteral("detailTextLine2"), QString());
    if (isBackupOn(record)) {
        setDetailItem(QStringLiteral("detailTextLine2"), qtTrId("ELECTRICAL_BACKUP_ON"));
        // Beside a running heat pump the back-up alternates with its icon;
        // otherwise it takes the icon's place.
        setDetailItem(heatPumpOn ? QStringLiteral("detailAlternateIcon") : QStringLiteral("detailIcon"),
                      smallIcon("Electrical_backup"));
    }
    updateManualHeatDemand();
}

void MicroCHPProducerRepresentation::setupDatapoints()
{
    bindProducer(QStringLiteral("Micro-CHP"));
}

void MicroCHPProducerRepresentation::updateDetailItems()
{
    const HmiTrendingString record = statusRecord(functionUnit());
    setBurnerLine(record);
    // The micro-CHP reads the same bit 1 that the heat-pump tile reads as heat pump on.
    setDetailItem(QStringLiteral("detailTextLine2"),
                  record.byte1Bits[HeatPumpBit] ? qtTrId("PAC_ON") : qtTrId("PAC_OFF"));
    updateManualHeatDemand();
}

void registerProducerTiles()
{
    registerProducerTile<GasFiredProducerRepresentation>("GasFiredProducerRepresentation");
    registerProducerTile<OilFiredProducerRepresentation>("OilFiredProducerRepresentation");
    registerProducerTile<HeatPumpProducerRepresentation>("HeatPumpProducerRepresentation");
    registerProducerTile<MicroCHPProducerRepresentation>("MicroCHPProducerRepresentation");
    // The DHW primary tile is created the same way, so it also has init() run on creation.
    registerProducerTile<DHWPrimaryRepresentation>("DHWPrimaryRepresentation");
}
