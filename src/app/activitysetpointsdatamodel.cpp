#include "app/activitysetpointsdatamodel.h"

#include "datapoints/ifunctionunit.h"

ActivitySetpointsDataModel::ActivitySetpointsDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{}

ActivitySetpointsDataModel::~ActivitySetpointsDataModel() = default;

QString ActivitySetpointsDataModel::unitTitle(const char *titleId) const
{
    const QString unitName = m_functionUnit ? m_functionUnit->getName() : QString();
    return unitName + QStringLiteral(": ") + qtTrId(titleId);
}
