#pragma once

#include "datapoints/imetadatapointenum.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"

// Enumeration datapoint: one unsigned byte on the bus, checked against the
// device's bounds (as unsigned numbers); 255 is no value.
class MetaDataPointEnum : public MetaDataPoint, public virtual IMetaDataPointEnum
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPointEnum)
public:
    MetaDataPointEnum(INode *node, BusQueryHandler *busQuery, const ObdMetaDataPointEnum *obdMetaDataPoint,
                      const DatapointProperties *datapointProperties, int subIndex);
    ~MetaDataPointEnum() override;

    const ObdMetaDataPointEnum *getObdMetaDataPoint() const override;
    // "--" when the value is not ok.
    QString getValueAsString(int readMode) override;

    QString getValueDescription(int readMode) override;
    QString getDescriptionOfValue(int value) const override;
    // Read mode 1 with nothing received yet is not ok.
    uint8_t getValue(bool *ok, int readMode) override;
    bool setValue(uint8_t value) override;
    bool setValue(const QString &description) override;
    void requestValueAsync() override;
    void setValueAsync(uint8_t value) override;
    void setValueAsync(const QString &description) override;
    int32_t getMinValue() const override;
    int32_t getMaxValue() const override;
    QStringList getValueDescriptions(bool all) const override;

private:
    // The value carrying the text, -1 when none does.
    int valueOfDescription(const QString &description) const;

    const ObdMetaDataPointEnum *m_obdMetaDataPointEnum;
};
