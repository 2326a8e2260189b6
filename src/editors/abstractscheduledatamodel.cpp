#include "editors/abstractscheduledatamodel.h"

#include "datapoints/ifunctionunit.h"

AbstractScheduleDataModel::AbstractScheduleDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_currentFunctionUnit(functionUnit)
{}

AbstractScheduleDataModel::~AbstractScheduleDataModel() = default;

void AbstractScheduleDataModel::setTexts(const char *titleId, const char *descriptionId)
{
    const QString unitName = m_currentFunctionUnit ? m_currentFunctionUnit->getName() : QString();
    setTitle(unitName + QStringLiteral(": ") + qtTrId(titleId));
    setDescription(qtTrId(descriptionId));
}
