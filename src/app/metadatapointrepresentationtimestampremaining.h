#pragma once

#include "app/metadatapointrepresentationtimestamp.h"

class IMetaDataPointTimestamp;

// The row of a timestamp that ends something running (a temporary change, a
// boost): how long until then, "hh:mm" and the "REMAINING" text, or the
// "TIMESTAMP_REMAINING_NOT_SET" text when the time is not set, has passed or
// cannot be read. Selected, it opens the time-of-day editor that sets the
// timestamp from a duration.
class MetaDataPointRepresentationTimestampRemaining : public MetaDataPointRepresentationTimestamp
{
    Q_OBJECT
public:
    MetaDataPointRepresentationTimestampRemaining(IMetaDataPoint *dataPoint, bool withInstanceNumber,
                                                  QObject *parent = nullptr);

    // "hh:mm" from the local time now to the timestamp (hours not wrapped into
    // days, seconds dropped); empty when the timestamp is null, cannot be
    // read, is not set or is not later than now.
    static QString timeLeft(IMetaDataPointTimestamp *timestamp);

    QString getValueText() override;
    void onSelected() override;
};
