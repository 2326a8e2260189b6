#pragma once

#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"

// Time-stamp datapoint: a KVODate travelling as the 6-byte time of day.
class MetaDataPointTimestamp : public MetaDataPoint, public virtual IMetaDataPointTimestamp
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPointTimestamp)
public:
    MetaDataPointTimestamp(INode *node, BusQueryHandler *busQuery, const ObdMetaDataPointTimestamp *obdMetaDataPoint,
                           const DatapointProperties *datapointProperties, int subIndex);
    ~MetaDataPointTimestamp() override;

    const ObdMetaDataPointTimestamp *getObdMetaDataPoint() const override;
    // Always read from the bus: the locale's short date and time, or the
    // "not set" text.
    QString getValueAsString(int readMode) override;

    // Read mode 1 with nothing received yet is not ok.
    KVODate getValue(bool *ok, int readMode) override;
    bool setValue(const KVODate &value) override;
    void requestValueAsync() override;
    void setValueAsync(const KVODate &value) override;

private:
    const ObdMetaDataPointTimestamp *m_obdMetaDataPointTimestamp;
};
