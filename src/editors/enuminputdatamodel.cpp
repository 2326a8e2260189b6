#include "editors/enuminputdatamodel.h"

#include "datapoints/imetadatapointenum.h"

EnumInputDataModel::EnumInputDataModel(IMetaDataPointEnum *dataPoint, const QString &title,
                                       const QString &description)
    : DatapointInputDataModel(dataPoint, title, description)
    , m_dataPoint(dataPoint)
{}

EnumInputDataModel::~EnumInputDataModel() = default;
