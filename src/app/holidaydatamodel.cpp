#include "app/holidaydatamodel.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"

namespace {

// One of the installation's primary hot-water circuits.
bool isPrimaryHotWaterUnit(IFunctionUnit *functionUnit)
{
    return functionUnit && installationDHWFunctionUnits(false, false).contains(functionUnit);
}

template <class Kind> bool has(FunctionUnit *unit, uint16_t index)
{
    return dynamic_cast<Kind *>(unit->getMetaDataPoint(index, -1)) != nullptr;
}

template <class Kind> FunctionUnit *firstWith(const QList<FunctionUnit *> &units, uint16_t index)
{
    for (FunctionUnit *unit : units) {
        if (has<Kind>(unit, index))
            return unit;
    }
    return nullptr;
}

} // namespace

HolidayDataModel::HolidayDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("HOLIDAY_MODE_TITLE"));
    setDescription(qtTrId("HOLIDAY_SET_ALL_ZONES_DESCRIPTION"));
}

HolidayDataModel::HolidayDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    const QString unitName = functionUnit ? functionUnit->getName() : QString();
    setTitle(unitName + QStringLiteral(": ") + qtTrId("HOLIDAY_PROGRAM_TITLE"));
    setDescription(qtTrId("HOLIDAY_SET_FOR_DESCRIPTION") + QLatin1Char(' ') + unitName);
}

HolidayDataModel::~HolidayDataModel() = default;

FunctionUnit *HolidayDataModel::findHolidayFunctionUnit()
{
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    const QList<FunctionUnit *> zones = registry->getZoneFunctionUnits(true, true, true, false);
    if (FunctionUnit *unit = firstWith<IMetaDataPointNumeric>(zones, 0x340A))
        return unit;
    if (FunctionUnit *unit = firstWith<IMetaDataPointTimestamp>(zones, 0x3421))
        return unit;
    return firstWith<IMetaDataPointTimestamp>(registry->getDHWFunctionUnits(false, false), 0x365E);
}

int HolidayDataModel::getHolidayStartDatapointId(IFunctionUnit *functionUnit)
{
    return isPrimaryHotWaterUnit(functionUnit) ? 0x365E : 0x3421;
}

int HolidayDataModel::getHolidayEndDatapointId(IFunctionUnit *functionUnit)
{
    return isPrimaryHotWaterUnit(functionUnit) ? 0x365F : 0x3422;
}
