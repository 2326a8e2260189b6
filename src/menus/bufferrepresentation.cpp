#include "menus/bufferrepresentation.h"

#include "app/metadatapointrepresentation.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "datapoints/iweektimeprogram.h"
#include "foundation/iconpaths.h"
#include "system/functionunit.h"

namespace {

const uint16_t BufferTankTemperature = 0x5501;
const int TankSensorSubIndex = 1;
const uint16_t TankType = 0x3501;

} // namespace

void BufferRepresentation::setupDatapoints()
{
    MetaDataPointRepresentation *representation = nullptr;
    if (IMetaDataPoint *temperature = functionUnit()->getMetaDataPoint(BufferTankTemperature, TankSensorSubIndex))
        representation = MetaDataPointRepresentation::create(temperature, true);
    setIcons(QStringLiteral("Water_storage"), true);
    if (!representation)
        return;
    representation->setDecimals(1);
    setValueRepresentation(representation);
    setUnitText(qtTrId("TANK_TEMP"));
}

void BufferRepresentation::updateState()
{
    SpecializedFunctionGroupRepresentation::updateState();
    auto *type = dynamic_cast<IMetaDataPointEnum *>(functionUnit()->getMetaDataPoint(TankType, -1));
    if (!type || !valueRepresentation())
        return;
    // A tank type that cannot be read counts as no tank: its read gives 0.
    bool ok = false;
    if (type->getValue(&ok, 0) == 0)
        valueRepresentation()->setValue(qtTrId("OFF"));
}

void BufferRepresentation::updateDetailItems()
{
    setDetailItem(QStringLiteral("detailIcon"), getIconPath(QStringLiteral("Scheduling"), false, true));
    QString activity;
    QString setPoint;
    QString until;
    ITimeProgram *program = functionUnit()->getTimeProgram();
    IWeekTimeProgram *week = program ? program->getCurrentWeekTimeProgram() : nullptr;
    if (week) {
        if (ITimeProgramSwitchPoint *active = week->getActiveSwitchPoint()) {
            activity = active->activityName();
            // A tank's activities carry no temperature: its schedule page shows
            // none and nothing sets one, so the slot's temperature field (0.0
            // on most tanks) is no set point. Only a temperature the schedule
            // holds is shown.
            if (!week->activitySetPoints().isEmpty() || active->userEditable())
                setPoint = active->valueString();
        }
        if (ITimeProgramSwitchPoint *next = week->getNextSwitchPoint()) {
            const QString time = next->switchTimeString();
            if (!time.isEmpty())
                until = qtTrId("UNTIL") + time;
        }
    }
    setDetailItem(QStringLiteral("detailTextLine1"), activity);
    setDetailItem(QStringLiteral("detailTextLine2"), setPoint);
    setDetailItem(QStringLiteral("detailTextLine3"), until);
}
