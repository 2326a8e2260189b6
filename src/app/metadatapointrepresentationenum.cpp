#include "app/metadatapointrepresentationenum.h"

#include "datapoints/imetadatapointenum.h"

MetaDataPointRepresentationEnum::MetaDataPointRepresentationEnum(IMetaDataPoint *dataPoint, bool withInstanceNumber,
                                                                 QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_enumeration(dynamic_cast<IMetaDataPointEnum *>(dataPoint))
{
    updateValue();
}

QString MetaDataPointRepresentationEnum::getValueText()
{
    if (!m_enumeration)
        return QStringLiteral("--");
    return m_enumeration->getValueAsString(0);
}
