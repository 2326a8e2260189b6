#pragma once

#include "datapoints/imetadatapoint.h"
#include "foundation/kvodate.h"

// A datapoint whose value is a date and time of day (the bus's 6-byte time
// of day). The null date stands for a time that is not set.
class IMetaDataPointTimestamp : public virtual IMetaDataPoint
{
public:
    // The null date, not ok, when the value cannot be read or is not set.
    virtual KVODate getValue(bool *ok, int readMode) = 0;
    // True only when the value reached the bus. A date before 1984 is
    // written as "not set".
    virtual bool setValue(const KVODate &value) = 0;
    virtual void requestValueAsync() = 0;
    virtual void setValueAsync(const KVODate &value) = 0;
};

Q_DECLARE_INTERFACE(IMetaDataPointTimestamp, "IMetaDataPointTimestamp")
