#include "system/waterpressureservice.h"

#include "datapoints/idatapointpool.h"
#include "datapoints/imetadatapointnumeric.h"

namespace {

constexpr uint16_t WaterPressure = 0x5016;
constexpr uint16_t MinimumWaterPressure = 0x3006;
constexpr uint16_t OperationalWaterPressure = 0x304C;

IMetaDataPointNumeric *numeric(IDatapointPool *pool, uint16_t objectIndex)
{
    return dynamic_cast<IMetaDataPointNumeric *>(pool->getMetaDataPoint(objectIndex, 0));
}

} // namespace

WaterPressureService::WaterPressureService(IDatapointPool *pool)
    : QObject(nullptr)
{
    if (!pool)
        return;
    m_waterPressure = numeric(pool, WaterPressure);
    m_minimumWaterPressure = numeric(pool, MinimumWaterPressure);
    m_operationalWaterPressure = numeric(pool, OperationalWaterPressure);
}

WaterPressureService::~WaterPressureService() = default;
