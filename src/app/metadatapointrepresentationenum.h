#pragma once

#include "app/metadatapointrepresentation.h"

class IMetaDataPointEnum;

// The row of an enumeration datapoint: the text of its value, "--" when it
// cannot be read.
class MetaDataPointRepresentationEnum : public MetaDataPointRepresentation
{
    Q_OBJECT
public:
    MetaDataPointRepresentationEnum(IMetaDataPoint *dataPoint, bool withInstanceNumber, QObject *parent = nullptr);

    QString getValueText() override;

protected:
    IMetaDataPointEnum *enumeration() const { return m_enumeration; }

private:
    IMetaDataPointEnum *m_enumeration;
};
