#pragma once

#include "app/metadatapointrepresentation.h"

class IMetaDataPointStructure;

// The row of a structure datapoint; it shows no value, its fields are shown
// by its editor.
class MetaDataPointRepresentationStructure : public MetaDataPointRepresentation
{
    Q_OBJECT
public:
    MetaDataPointRepresentationStructure(IMetaDataPoint *dataPoint, bool withInstanceNumber,
                                         QObject *parent = nullptr);

    QString getValueText() override;
    // Opens the editor of the structure's fields.
    void onSelected() override;

protected:
    IMetaDataPointStructure *structure() const { return m_structure; }

private:
    IMetaDataPointStructure *m_structure;
};
