#include "service/resetcountersdatamodel.h"

ResetCountersDataModel::ResetCountersDataModel(INode *node)
    : DataModel(QString(), QString())
    , m_node(node)
{
    setTitle(qtTrId("COUNTERS_RESET_TITLE"));
    setDescription(qtTrId("ENERGY_COUNTERS_RESET_DESCRIPTION"));
    publishProperties();
}

ResetCountersDataModel::~ResetCountersDataModel() = default;
