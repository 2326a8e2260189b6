/*
 * Implements the holiday row of a single unit. In the constructor it reads the unit's holiday end
 * and start timestamps, whose datapoint ids depend on the unit, and sets the row's value to a
 * translated state. The state is taken once, there. Selecting the row opens the holiday model for
 * that unit.
 */
#include "menus/holidayunitrepresentation.h"

#include "app/holidaydatamodel.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/kvodate.h"
#include "foundation/localtimeprovider.h"

namespace {

// The unit's timestamp; not set when the unit has none or it cannot be read.
KVODate readTimestamp(IFunctionUnit *unit, int objectIndex)
{
    auto *dataPoint =
        unit ? dynamic_cast<IMetaDataPointTimestamp *>(unit->getMetaDataPoint(uint16_t(objectIndex), -1)) : nullptr;
    if (!dataPoint)
        return KVODate();
    bool ok = false;
    const KVODate value = dataPoint->getValue(&ok, 0);
    // A failed read gives an unset date, which the caller treats as no holiday.
    return ok ? value : KVODate();
}

} // namespace

HolidayunitRepresentation::HolidayunitRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "HOLIDAY_MODE_TITLE", "HOLIDAY_MODE_CONFIGURE_DESCRIPTION");
    updateHolidayState();
}

void HolidayunitRepresentation::onSelected()
{
    openScreen(std::make_shared<HolidayDataModel>(functionUnit()), QStringLiteral("ListViewMenu"));
}

void HolidayunitRepresentation::updateHolidayState()
{
    IFunctionUnit *unit = functionUnit();
    const KVODate end = readTimestamp(unit, HolidayDataModel::getHolidayEndDatapointId(unit));
    const KVODate now(LocalTimeProvider::instance().currentDateTime());
    const char *state = "NOT_SET";
    // An end that is not after now gives NOT_SET without reading the start; an end ahead with no
    // readable start also stays NOT_SET.
    if (!end.isNull() && end > now) {
        const KVODate start = readTimestamp(unit, HolidayDataModel::getHolidayStartDatapointId(unit));
        if (!start.isNull())
            state = now > start ? "ACTIVE" : "SET";
    }
    setValue(qtTrId(state));
}
