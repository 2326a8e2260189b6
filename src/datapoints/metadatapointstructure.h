#pragma once

#include "datapoints/imetadatapointstructure.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"

// Structure datapoint: reads and writes whole structure values. The layout is
// copied from the dictionary when the datapoint is made; without one the
// values have no fields.
class MetaDataPointStructure : public MetaDataPoint, public virtual IMetaDataPointStructure
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPointStructure)
public:
    MetaDataPointStructure(INode *node, BusQueryHandler *busQuery, const ObdMetaDataPointStructure *obdMetaDataPoint,
                           const DatapointProperties *datapointProperties, int subIndex);
    ~MetaDataPointStructure() override;

    const ObdMetaDataPointStructure *getObdMetaDataPoint() const override;
    // A structure has no single text: always empty.
    QString getValueAsString(int readMode) override;

    // Read mode 1 gives the last value received, ok even when none came yet.
    // A failed bus read gives ok false and a value without bytes.
    KVOstruct getValue(bool *ok, int readMode) override;
    bool setValue(const KVOstruct &value) override;
    void requestValueAsync() override;
    void setValueAsync(const KVOstruct &value) override;
    Structure getStructure() const override;

private:
    Structure structure;
    const ObdMetaDataPointStructure *obdStructure;
};
