#pragma once

#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"

// Numeric datapoint. The dictionary type gives the width and signedness on the
// bus (I8, I16, I32, U8, U16, U32, little-endian); REAL32 and U64 values are
// not decoded and never valid. Each type's lowest (signed) or highest
// (unsigned) value means "not available".
class MetaDataPointNumeric : public MetaDataPoint, public virtual IMetaDataPointNumeric
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPointNumeric)
public:
    MetaDataPointNumeric(INode *node, BusQueryHandler *busQuery, const ObdMetaDataPointNumeric *obdMetaDataPoint,
                         const DatapointProperties *datapointProperties, int subIndex);
    ~MetaDataPointNumeric() override;

    const ObdMetaDataPointNumeric *getObdMetaDataPoint() const override;
    QString getValueAsString(int readMode) override;

    // An out-of-range value is returned as it is, with ok false.
    double getValue(bool *ok, int readMode) override;
    // The value is rounded to the step of the gain (halves away from zero). A
    // value the data type cannot hold is refused, not wrapped.
    bool setValue(double value) override;
    void requestValueAsync() override;
    void setValueAsync(double value) override;
    double getMinValue() const override;
    double getMaxValue() const override;
    double getIncrement() const override;
    double getGain() const override;
    QString getValueAsString(bool withUnit, int readMode) override;
    QString getUnit(bool asIs, bool forValue) const override;

private:
    int width() const;
    bool isInvalidRawValue(const QByteArray &raw) const;
    double convertRawValue(bool *ok, const QByteArray &raw);
    // An empty raw value is read from the bus first, for this decoding only.
    double getScaledValue(QByteArray raw, int width, bool isSigned, double gain);
    double toScaledLimit(int32_t limit) const;
    // The raw integer to write for the value; false (logged) when it cannot
    // be written.
    bool encodeValue(double value, qint64 *raw) const;

    const ObdMetaDataPointNumeric *m_obdMetaDataPointNumeric;
};
