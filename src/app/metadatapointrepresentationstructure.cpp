#include "app/metadatapointrepresentationstructure.h"

#include "datapoints/imetadatapointstructure.h"

MetaDataPointRepresentationStructure::MetaDataPointRepresentationStructure(IMetaDataPoint *dataPoint,
                                                                           bool withInstanceNumber, QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_structure(dynamic_cast<IMetaDataPointStructure *>(dataPoint))
{
    updateValue();
}

QString MetaDataPointRepresentationStructure::getValueText()
{
    return QString();
}
