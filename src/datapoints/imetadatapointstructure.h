#pragma once

#include "datapoints/imetadatapoint.h"
#include "datapoints/kvostruct.h"
#include "dictionary/objectdictionary.h"

// A datapoint whose value is a structure: fields packed at bit positions of
// one byte string, laid out by a dictionary structure.
class IMetaDataPointStructure : public virtual IMetaDataPoint
{
public:
    // ok must not be null. The value is bound to this datapoint.
    virtual KVOstruct getValue(bool *ok, int readMode) = 0;
    // True only when the value reached the bus.
    virtual bool setValue(const KVOstruct &value) = 0;
    virtual void requestValueAsync() = 0;
    virtual void setValueAsync(const KVOstruct &value) = 0;
    // The layout: its name and fields (the dictionary's, not owned).
    virtual Structure getStructure() const = 0;
};

Q_DECLARE_INTERFACE(IMetaDataPointStructure, "IMetaDataPointStructure")
