#include "editors/screeddryingdatamodel.h"

#include "datapoints/ifunctionunit.h"

ScreedDryingDataModel::ScreedDryingDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    const QString unitName = functionUnit ? functionUnit->getName() : QString();
    setTitle(unitName + QStringLiteral(": ") + qtTrId("SCREED_DRYING_CONFIGURE_TITLE"));
    setDescription(qtTrId("SCREED_DRYING_CONFIGURE_DESCRIPTION"));
}

ScreedDryingDataModel::~ScreedDryingDataModel() = default;
