#pragma once

#include "datapoints/imetadatapoint.h"

#include <QStringList>

// A datapoint whose value is one byte chosen from a dictionary enumeration;
// 255 means "no value". Texts are the enumeration's translated texts.
class IMetaDataPointEnum : public virtual IMetaDataPoint
{
public:
    static constexpr uint8_t NoValue = 255;

    // Empty when the value is not ok.
    virtual QString getValueDescription(int readMode) = 0;
    // The text of any value; the number itself when the enumeration lacks it.
    virtual QString getDescriptionOfValue(int value) const = 0;
    virtual uint8_t getValue(bool *ok, int readMode) = 0;
    // True only when the value reached the bus.
    virtual bool setValue(uint8_t value) = 0;
    // Writes the value carrying this text; a text no value carries is refused.
    virtual bool setValue(const QString &description) = 0;
    virtual void requestValueAsync() = 0;
    virtual void setValueAsync(uint8_t value) = 0;
    virtual void setValueAsync(const QString &description) = 0;
    // The device's bounds; -1 and 255 without device properties.
    virtual int32_t getMinValue() const = 0;
    virtual int32_t getMaxValue() const = 0;
    // The texts of the values within the bounds, or of all values 0 to 255.
    virtual QStringList getValueDescriptions(bool all) const = 0;
};

Q_DECLARE_INTERFACE(IMetaDataPointEnum, "IMetaDataPointEnum")
