/*
 * Fills an outdoor-sensor tile: the temperature datapoint becomes its one-decimal value, and the
 * season enum text goes in the detail panel.
 */
#include "menus/outdoorsensorrepresentation.h"

#include "app/metadatapointrepresentation.h"
#include "menus/tiletexts.h"
#include "system/functionunit.h"

namespace {

const uint16_t OutdoorTemperature = 0x501E;
const uint16_t Season = 0x50A7;

} // namespace

void OutdoorSensorRepresentation::setupDatapoints()
{
    MetaDataPointRepresentation *representation = nullptr;
    // Every sensor unit shows the one outdoor temperature of sub-index 0.
    if (IMetaDataPoint *temperature = functionUnit()->getMetaDataPoint(OutdoorTemperature, 0))
        representation = MetaDataPointRepresentation::create(temperature, true);
    // The icon is set before the early return, so a unit without the temperature datapoint still
    // shows the sensor icon.
    setIcons(QStringLiteral("Outdoor_sensor"), true);
    if (!representation)
        return;
    representation->setDecimals(1);
    setValueRepresentation(representation);
    setUnitText(qtTrId("OUTSIDE_TEMP"));
}

void OutdoorSensorRepresentation::updateDetailItems()
{
    // Season is read from the same unit each time the detail items update.
    setDetailItem(QStringLiteral("detailTextLine1"), enumValueText(functionUnit(), Season));
}
