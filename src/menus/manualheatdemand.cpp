#include "menus/manualheatdemand.h"

#include "app/metadatapointrepresentation.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"

#include <memory>

namespace {

constexpr uint16_t DemandSwitch = 0x3002;
constexpr uint16_t DemandSetpoint = 0x301C;

} // namespace

ManualHeatDemand::ManualHeatDemand(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("ManualHeatDemandMenu"), functionUnit)
{}

void ManualHeatDemand::refreshValueText()
{
    IFunctionUnit *unit = functionUnit();
    IMetaDataPoint *demand = unit ? unit->getMetaDataPoint(DemandSwitch, -1) : nullptr;
    // The set point's row shows its value the way the menus do; none for a
    // missing set point or one of no row kind.
    const std::unique_ptr<MetaDataPointRepresentation> setpoint(
        unit ? MetaDataPointRepresentation::create(unit->getMetaDataPoint(DemandSetpoint, -1), false) : nullptr);

    QString text = qtTrId("NOT_SET");
    if (auto *enumeration = dynamic_cast<IMetaDataPointEnum *>(demand)) {
        bool ok = false;
        const uint8_t state = enumeration->getValue(&ok, 0);
        if (ok && state != 0)
            text = setpoint ? setpoint->getValueText() : qtTrId("SET");
    }
    setValue(text);
}
