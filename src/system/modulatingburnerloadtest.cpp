/*
 * Builds the burner's list straight from the pool, skipping either index the pool lacks; without a
 * pool the list is empty.
 */
#include "system/modulatingburnerloadtest.h"

#include "system/isubindexeddatapointpool.h"

QVector<IMetaDataPoint *> ModulatingBurnerLoadTest::getDataPoints()
{
    QVector<IMetaDataPoint *> dataPoints;
    if (!m_pool)
        return dataPoints;
    for (uint16_t index : {0x5013, 0x501B}) {
        if (IMetaDataPoint *dataPoint = m_pool->getMetaDataPoint(index, 0))
            dataPoints.append(dataPoint);
    }
    return dataPoints;
}
