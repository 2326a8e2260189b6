#pragma once

#include "app/metadatapointrepresentationenum.h"

// The row of an enumeration whose values have pictures of their own: the
// text of the value, and as the row's icons the pictures named by a prefix
// and that text ("Mode_" + "Comfort"). Selected, it opens the zone icon
// editor over its enumeration.
class MetaDataPointRepresentationAutoIcon : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    MetaDataPointRepresentationAutoIcon(IMetaDataPoint *dataPoint, const QString &iconPrefix, bool withInstanceNumber,
                                        QObject *parent = nullptr);

    QString getValueText() override;
    void updateValue() override;
    void onSelected() override;

private:
    QString m_iconPrefix;
    IMetaDataPointEnum *m_enumeration;
};
