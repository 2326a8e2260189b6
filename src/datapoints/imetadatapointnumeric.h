#pragma once

#include "datapoints/imetadatapoint.h"

// A datapoint whose value is a number: the raw integer on the bus times the
// dictionary's gain, checked against the limits the device reported.
class IMetaDataPointNumeric : public virtual IMetaDataPoint
{
public:
    using IMetaDataPoint::getValueAsString;

    virtual double getValue(bool *ok, int readMode) = 0;
    // True only when the value reached the bus.
    virtual bool setValue(double value) = 0;
    virtual void requestValueAsync() = 0;
    virtual void setValueAsync(double value) = 0;
    // Scaled; without device properties 0, 100 and 1.
    virtual double getMinValue() const = 0;
    virtual double getMaxValue() const = 0;
    virtual double getIncrement() const = 0;
    virtual double getGain() const = 0;
    // "--" for a value that is not ok.
    virtual QString getValueAsString(bool withUnit, int readMode) = 0;
    // asIs: the dictionary's unit; otherwise the unit as shown.
    virtual QString getUnit(bool asIs, bool forValue) const = 0;
};

Q_DECLARE_INTERFACE(IMetaDataPointNumeric, "IMetaDataPointNumeric")
