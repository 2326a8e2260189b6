#include "home/graphicalcascadedatamodel.h"

GraphicalCascadeDataModel::GraphicalCascadeDataModel(IFunctionUnit *cascadeUnit)
    : DataModel(QString(), QString())
    , m_cascadeUnit(cascadeUnit)
{
    setTitle(qtTrId("CASCADE_OVERVIEW_TITLE"));
}
