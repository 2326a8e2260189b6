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
    // The value shown takes the new decimals at once, from the value last
    // read: a tile that sets them after construction never shows the
    // datapoint's own form first ("1.52 bar" before "1.5 bar").
    void setDecimals(int decimals) override;
    void onSelected() override;

private:
    QString formatted(double value) const;

    int m_decimals;
    IMetaDataPointNumeric *m_numeric;
    // The value of the last read that succeeded, while the latest did.
    double m_lastValue = 0.0;
    bool m_hasValue = false;
};
