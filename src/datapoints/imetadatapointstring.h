#pragma once

#include "datapoints/imetadatapoint.h"

// A datapoint whose value is a text, UTF-8 on the bus. Other objects that
// show a text as if it were a datapoint implement it too.
class IMetaDataPointString : public virtual IMetaDataPoint
{
public:
    // Empty when the datapoint is not supported or the read fails.
    virtual QString getValue(int readMode) = 0;
    // Shortened to what the device holds. True only when the text reached
    // the bus.
    virtual bool setValue(const QString &value) = 0;
    virtual void requestValueAsync() = 0;
    virtual void setValueAsync(const QString &value) = 0;
    // The longest UTF-8 form the device holds, its terminating NUL included;
    // -1 when the device reported no limit.
    virtual int32_t getMaxLength() const = 0;
};

Q_DECLARE_INTERFACE(IMetaDataPointString, "IMetaDataPointString")
