#include "app/metadatapointrepresentationtimestamp.h"

#include "datapoints/imetadatapointtimestamp.h"

MetaDataPointRepresentationTimestamp::MetaDataPointRepresentationTimestamp(IMetaDataPoint *dataPoint,
                                                                           bool withInstanceNumber, QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_timestamp(dynamic_cast<IMetaDataPointTimestamp *>(dataPoint))
{
    updateValue();
}

QString MetaDataPointRepresentationTimestamp::getValueText()
{
    if (!m_timestamp)
        return QString();
    bool ok = false;
    return m_timestamp->getValue(&ok, 0).toLocalString();
}
