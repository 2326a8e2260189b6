/*
 * Answers water-pressure questions for the gauge from up to three numeric datapoints, found once
 * in the constructor. Each getter asks its datapoint when it was found and otherwise returns a
 * fixed value from the header. In that case the readings also set ok to false.
 */
#include "system/waterpressureservice.h"

#include "datapoints/idatapointpool.h"
#include "datapoints/imetadatapointnumeric.h"

namespace {

constexpr uint16_t WaterPressure = 0x5016;
constexpr uint16_t MinimumWaterPressure = 0x3006;
constexpr uint16_t OperationalWaterPressure = 0x304C;

// The device's value now; the fall-back, ok false, without the datapoint.
double readValue(IMetaDataPointNumeric *dataPoint, bool *ok, double fallback)
{
    // ok must not be null, since it is written here and passed on below.
    if (!dataPoint) {
        *ok = false;
        return fallback;
    }
    return dataPoint->getValue(ok, 0);
}

IMetaDataPointNumeric *numeric(IDatapointPool *pool, uint16_t objectIndex)
{
    // dynamic_cast turns a datapoint of another kind into null, so it is treated the same as an
    // absent one.
    return dynamic_cast<IMetaDataPointNumeric *>(pool->getMetaDataPoint(objectIndex, 0));
}

} // namespace

WaterPressureService::WaterPressureService(IDatapointPool *pool)
    : QObject(nullptr)
{
    // With no pool all three stay null, and every getter answers with its fall-back.
    if (!pool)
        return;
    m_waterPressure = numeric(pool, WaterPressure);
    m_minimumWaterPressure = numeric(pool, MinimumWaterPressure);
    m_operationalWaterPressure = numeric(pool, OperationalWaterPressure);
}

WaterPressureService::~WaterPressureService() = default;

double WaterPressureService::getCurrentWaterPressure(bool *ok)
{
    return readValue(m_waterPressure, ok, 0.0);
}

double WaterPressureService::getGaugeMinimumValue()
{
    // The gauge range is the pressure datapoint's own minimum and maximum, or 0 to 3 without it.
    return m_waterPressure ? m_waterPressure->getMinValue() : GaugeMinimum;
}

double WaterPressureService::getGaugeMaximumValue()
{
    return m_waterPressure ? m_waterPressure->getMaxValue() : GaugeMaximum;
}

double WaterPressureService::getCurrentMinimumWaterPressure(bool *ok)
{
    return readValue(m_minimumWaterPressure, ok, 0.0);
}

double WaterPressureService::getOperationalWaterPressure(bool *ok)
{
    return readValue(m_operationalWaterPressure, ok, OperationalPressure);
}

double WaterPressureService::getCurrentMaximumWaterPressure()
{
    // The maximum comes from the upper limit of the operational-pressure datapoint, or 2.5 without
    // it.
    return m_operationalWaterPressure ? m_operationalWaterPressure->getMaxValue() : MaximumPressure;
}
