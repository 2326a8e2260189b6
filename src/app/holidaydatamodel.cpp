#include "app/holidaydatamodel.h"

#include "datapoints/ifunctionunit.h"
#include "system/installationanswers.h"

namespace {

// One of the installation's primary hot-water circuits.
bool isPrimaryHotWaterUnit(IFunctionUnit *functionUnit)
{
    return functionUnit && installationDHWFunctionUnits(false, false).contains(functionUnit);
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

int HolidayDataModel::getHolidayStartDatapointId(IFunctionUnit *functionUnit)
{
    return isPrimaryHotWaterUnit(functionUnit) ? 0x365E : 0x3421;
}

int HolidayDataModel::getHolidayEndDatapointId(IFunctionUnit *functionUnit)
{
    return isPrimaryHotWaterUnit(functionUnit) ? 0x365F : 0x3422;
}
