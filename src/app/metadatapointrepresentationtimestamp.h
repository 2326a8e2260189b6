#pragma once

#include "app/metadatapointrepresentation.h"

class IMetaDataPointTimestamp;

// The row of a timestamp datapoint: the local short date and time, the
// "NOT_SET" text for a date that is not set.
class MetaDataPointRepresentationTimestamp : public MetaDataPointRepresentation
{
    Q_OBJECT
public:
    MetaDataPointRepresentationTimestamp(IMetaDataPoint *dataPoint, bool withInstanceNumber,
                                         QObject *parent = nullptr);

    QString getValueText() override;
    // Opens the date and time editor.
    void onSelected() override;

protected:
    IMetaDataPointTimestamp *timestamp() const { return m_timestamp; }

private:
    IMetaDataPointTimestamp *m_timestamp;
};
