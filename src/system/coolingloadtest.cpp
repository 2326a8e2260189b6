/*
 * Adds cooling to the producer's load-test modes unless the device lists its own offered modes.
 */
#include "system/coolingloadtest.h"

#include "datapoints/imetadatapointenum.h"
#include "dictionary/datapointindexes.h"
#include "system/isubindexeddatapointpool.h"

namespace {

constexpr int CoolingMode = 4;

} // namespace

QStringList CoolingLoadTest::availableModes()
{
    QStringList modes = LoadTest::availableModes();
    // A device's own list is taken as complete, so nothing is appended.
    if (hasEnumeration(DatapointIndex::OfferedLoadTestModes))
        return modes;
    auto *texts = m_pool ? dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(DatapointIndex::LoadTestMode, 0))
                         : nullptr;
    // The text is the load-test mode enumeration's description of value 4. The translated id is
    // used when that enumeration is missing.
    modes.append(texts ? texts->getDescriptionOfValue(CoolingMode) : qtTrId("COOLING"));
    return modes;
}
