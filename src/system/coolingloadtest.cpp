#include "system/coolingloadtest.h"

#include "datapoints/imetadatapointenum.h"
#include "system/isubindexeddatapointpool.h"

namespace {

constexpr uint16_t OfferedModes = 0x504D;
constexpr uint16_t LoadTestModes = 0x50AC;
constexpr int CoolingMode = 4;

} // namespace

QStringList CoolingLoadTest::availableModes()
{
    QStringList modes = LoadTest::availableModes();
    if (hasEnumeration(OfferedModes))
        return modes;
    auto *texts = m_pool ? dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(LoadTestModes, 0)) : nullptr;
    modes.append(texts ? texts->getDescriptionOfValue(CoolingMode) : qtTrId("COOLING"));
    return modes;
}
