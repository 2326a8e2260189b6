#include "editors/heatingcurvedatamodel.h"

#include "datapoints/ifunctionunit.h"

HeatingCurveDataModel::HeatingCurveDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    const QString unitName = functionUnit ? functionUnit->getName() : QString();
    setTitle(unitName + QStringLiteral(": ") + qtTrId("HEATING_CURVE_TITLE"));
    setDescription(qtTrId("HEATING_CURVE_DESCRIPTION"));
}

HeatingCurveDataModel::~HeatingCurveDataModel() = default;
