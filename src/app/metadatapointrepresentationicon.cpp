#include "app/metadatapointrepresentationicon.h"

#include "datapoints/imetadatapointenum.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/iconpaths.h"

MetaDataPointRepresentationIcon::MetaDataPointRepresentationIcon(IMetaDataPoint *dataPoint, bool withInstanceNumber,
                                                                 QObject *parent)
    : MetaDataPointRepresentationEnum(dataPoint, withInstanceNumber, parent)
    , m_icon(dynamic_cast<IMetaDataPointEnum *>(dataPoint))
{
    updateValue();
}

QString MetaDataPointRepresentationIcon::getValueText()
{
    static const QString unreadable = QStringLiteral("--");
    if (!m_icon)
        return unreadable;
    bool ok = false;
    const uint8_t value = m_icon->getValue(&ok, 0);
    if (!ok)
        return unreadable;
    return ObjectDictionaryHelper::getInstance()->getEnumValueDescription(m_icon->getIndex(), m_icon->getSubIndex(),
                                                                          value);
}

void MetaDataPointRepresentationIcon::updateValue()
{
    if (!m_icon)
        return;
    MetaDataPointRepresentationEnum::updateValue();
    bool ok = false;
    const uint8_t value = m_icon->getValue(&ok, 0);
    if (!ok)
        return;
    setIcon(getZoneIconPath(value, false, false));
    setIconSelected(getZoneIconPath(value, true, false));
}
