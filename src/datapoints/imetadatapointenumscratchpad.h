#pragma once

#include "datapoints/imetadatapointenum.h"

// An enumeration datapoint whose value is edited in a buffer and reaches the
// device only on commit.
class IMetaDataPointEnumScratchPad : public virtual IMetaDataPointEnum
{
public:
    // Reads the device's value into the buffer, dropping an edit; the text of
    // the buffer.
    virtual QString loadBuffer() = 0;
    // Writes the buffer; true only when it reached the bus.
    virtual bool commit() = 0;
    virtual bool hasPendingChanges() const = 0;
};

Q_DECLARE_INTERFACE(IMetaDataPointEnumScratchPad, "IMetaDataPointEnumScratchPad")
