#pragma once

#include "app/metadatapointrepresentation.h"

class IMetaDataPointString;

// The row of a text datapoint: the text without surrounding blanks, "--"
// when nothing printable is left.
class MetaDataPointRepresentationString : public MetaDataPointRepresentation
{
    Q_OBJECT
public:
    MetaDataPointRepresentationString(IMetaDataPoint *dataPoint, bool withInstanceNumber, QObject *parent = nullptr);

    QString getValueText() override;
    // Opens the text editor, also without datapoint (the editor then writes
    // nothing).
    void onSelected() override;

protected:
    IMetaDataPointString *text() const { return m_text; }

private:
    IMetaDataPointString *m_text;
};
