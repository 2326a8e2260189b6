#pragma once

#include "app/metadatapointrepresentationenum.h"

// The row of a zone icon (an enumeration of "ZoneIconType"): the text of the
// icon's value, and the icon itself as the row's icons.
class MetaDataPointRepresentationIcon : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    MetaDataPointRepresentationIcon(IMetaDataPoint *dataPoint, bool withInstanceNumber, QObject *parent = nullptr);

    QString getValueText() override;
    void updateValue() override;
    // Opens the zone icon editor, also without datapoint (the editor then
    // shows nothing to choose).
    void onSelected() override;

private:
    IMetaDataPointEnum *m_icon;
};
