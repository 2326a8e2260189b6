#include "service/resetcountersdatamodel.h"

#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "system/functionunit.h"

#include <array>

namespace {

// The heat pump's producer unit.
const uint16_t producerGroup = 0x1001;
const int producerVariant = 1;
const int heatPumpSubtype = 0x41;
const std::array<uint16_t, 3> counters {0x5044, 0x5045, 0x5046};

} // namespace

ResetCountersDataModel::ResetCountersDataModel(INode *node)
    : m_node(node)
{
    setTitle(qtTrId("COUNTERS_RESET_TITLE"));
    setDescription(qtTrId("ENERGY_COUNTERS_RESET_DESCRIPTION"));
    // The counted energy is gone once the counters are zero.
    setDestructive(true);
    publishProperties();
}

ResetCountersDataModel::~ResetCountersDataModel() = default;

void ResetCountersDataModel::onConfirmed()
{
    FunctionUnit *unit = m_node ? m_node->getFunctionUnitByType(producerGroup, producerVariant, heatPumpSubtype) : nullptr;
    std::array<IMetaDataPointNumeric *, 3> dataPoints {};
    bool complete = unit != nullptr;
    for (size_t i = 0; complete && i < counters.size(); ++i) {
        dataPoints[i] = dynamic_cast<IMetaDataPointNumeric *>(unit->getMetaDataPoint(counters[i], -1));
        complete = dataPoints[i] != nullptr;
    }
    // The reset is done only once every counter took its write: the first
    // write that fails stops it, and the user is told that it failed.
    for (size_t i = 0; complete && i < dataPoints.size(); ++i)
        complete = dataPoints[i]->setValue(0);
    if (!complete) {
        LOGF(LogLevel::Error, "Resetting of counters failed!");
        setNotificationText(ErrorNotification, qtTrId("ENERGY_COUNTERS_RESET_FAILED_NOTIFICATION"), NotificationMs);
        return;
    }
    setNotificationText(InformationNotification, qtTrId("ENERGY_COUNTERS_RESET_SUCCESFULL_NOTIFICATION"), NotificationMs);
}
