#pragma once

#include "app/metadatapointrepresentation.h"

class IMetaDataPointEnum;

// The row of an enumeration datapoint: the text of its value, "--" when it
// cannot be read. Selected, it opens the enumeration editor.
class MetaDataPointRepresentationEnum : public MetaDataPointRepresentation
{
    Q_OBJECT
public:
    MetaDataPointRepresentationEnum(IMetaDataPoint *dataPoint, bool withInstanceNumber, QObject *parent = nullptr);

    QString getValueText() override;
    // Opens the enumeration editor.
    void onSelected() override;

protected:
    IMetaDataPointEnum *enumeration() const { return m_enumeration; }
    // The dictionary text of the read value, the number itself when the
    // dictionary lists no text for it; "--" without datapoint or when the
    // read fails.
    static QString valueDescription(IMetaDataPointEnum *enumeration);

private:
    IMetaDataPointEnum *m_enumeration;
};
