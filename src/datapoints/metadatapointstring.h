#pragma once

#include "datapoints/imetadatapointstring.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"

// Text datapoint (visible or octet string). Reads end at the first NUL; a
// synchronous write ends the text with one NUL, an asynchronous one sends the
// text alone. Texts longer than the device's limit are shortened, whole
// characters at a time.
class MetaDataPointString : public MetaDataPoint, public virtual IMetaDataPointString
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPointString)
public:
    MetaDataPointString(INode *node, BusQueryHandler *busQuery, const ObdMetaDataPointString *obdMetaDataPoint,
                        const DatapointProperties *datapointProperties, int subIndex);
    ~MetaDataPointString() override;

    const ObdMetaDataPointString *getObdMetaDataPoint() const override;
    // Always read from the bus, without the blanks around it.
    QString getValueAsString(int readMode) override;

    QString getValue(int readMode) override;
    // Refused when the device leaves no room for a text at all.
    bool setValue(const QString &value) override;
    void requestValueAsync() override;
    void setValueAsync(const QString &value) override;
    int32_t getMaxLength() const override;

    // The text a write sends: the longest start of it whose UTF-8 form is
    // shorter than the device's limit.
    QString convertValue(const QString &value) const;

private:
    // False when the device's limit leaves room for nothing, not even the NUL.
    bool hasRoomForText() const;

    const ObdMetaDataPointString *m_obdMetaDataPointString;
};
