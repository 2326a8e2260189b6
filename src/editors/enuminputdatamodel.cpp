#include "editors/enuminputdatamodel.h"

EnumInputDataModel::EnumInputDataModel(IMetaDataPointEnum *dataPoint, const QString &title,
                                       const QString &description)
    : DataModel(QString(), QString())
    , m_dataPoint(dataPoint)
    , m_givenTitle(title)
    , m_givenDescription(description)
{}

EnumInputDataModel::~EnumInputDataModel() = default;
