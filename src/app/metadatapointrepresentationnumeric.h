#pragma once

#include "app/metadatapointrepresentation.h"

class IMetaDataPointNumeric;

// The row of a numeric datapoint: the value with its unit, "--" when it
// cannot be read. Selected, it opens the time-of-day editor for a value in
// "HoursMinutes" and the numeric editor otherwise.
class MetaDataPointRepresentationNumeric : public MetaDataPointRepresentation
{
    Q_OBJECT
public:
    // decimals -1: as many as the datapoint's gain needs.
    MetaDataPointRepresentationNumeric(IMetaDataPoint *dataPoint, int decimals, bool withInstanceNumber,
                                       QObject *parent = nullptr);

    QString getValueText() override;
    void setDecimals(int decimals) override;
    void onSelected() override;

private:
    int m_decimals;
    IMetaDataPointNumeric *m_numeric;
};
