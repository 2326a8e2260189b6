#include "app/genericfunctiongroupdatamodel.h"

#include "datapoints/ifunctionunit.h"

GenericFunctionGroupDataModel::GenericFunctionGroupDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    if (functionUnit)
        setTitle(functionUnit->getName());
}

GenericFunctionGroupDataModel::~GenericFunctionGroupDataModel() = default;
