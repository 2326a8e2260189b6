/*
 * Backs the enumeration editor page. On entry it fills the text list and marks the device's
 * current text; on select it writes the chosen text back. ZoneIconDataModel runs the same entry
 * and then maps each listed text back to its value through the dictionary. From those values it
 * builds plain and highlighted icon path lists, entry for entry with the texts.
 */
#include "editors/enuminputdatamodel.h"

#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointenum.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/iconpaths.h"
#include "foundation/logger.h"

EnumInputDataModel::EnumInputDataModel(IMetaDataPointEnum *dataPoint, const QString &title,
                                       const QString &description)
    : DatapointInputDataModel(dataPoint, title, description)
    , m_dataPoint(dataPoint)
{}

EnumInputDataModel::~EnumInputDataModel() = default;

void EnumInputDataModel::onEntry()
{
    // The base entry runs first, even without a datapoint, so its part is done before the early
    // return.
    DatapointInputDataModel::onEntry();
    if (!m_dataPoint) {
        LOGF(LogLevel::Error, "Invalid MetaDataPoint, not of enum type");
        // Still published, so the page gets the base properties along with whatever list the model
        // already held.
        publishProperties();
        return;
    }
    // Only the values within the device's bounds.
    setValueList(m_dataPoint->getValueDescriptions(false));
    // Empty when the read fails, which then matches no entry.
    const QString current = m_dataPoint->getValueDescription(IMetaDataPoint::ReadFromDevice);
    // Example: with the list [A, B, C] and current text "B" this gives 1. A text that is not
    // listed gives -1 from indexOf, the same as an empty read.
    setCurrentIndex(current.isEmpty() ? -1 : int(m_valueList.indexOf(current)));
    publishProperties();
}

void EnumInputDataModel::setSelectedIndex(int index)
{
    if (!m_dataPoint) {
        LOGF(LogLevel::Error, "Invalid MetaDataPoint, not of enum type");
        return;
    }
    // The page passes -1 when nothing was marked and the dial did not move.
    index = qMax(0, index);
    // Guards the at() call. An index at or past the size writes nothing, and so does any index on
    // an empty list.
    if (index >= m_valueList.size())
        return;
    m_dataPoint->setValue(m_valueList.at(index));
}

void EnumInputDataModel::setValueList(const QStringList &valueList)
{
    if (valueList == m_valueList)
        return;
    m_valueList = valueList;
    emit valueListChanged(m_valueList);
}

ZoneIconDataModel::ZoneIconDataModel(IMetaDataPointEnum *dataPoint, const QString &title,
                                     const QString &description)
    : EnumInputDataModel(dataPoint, title, description)
{}

ZoneIconDataModel::~ZoneIconDataModel() = default;

void ZoneIconDataModel::onEntry()
{
    // The base entry publishes once; the icon lists are published again at the end.
    EnumInputDataModel::onEntry();
    QStringList icons;
    QStringList selectedIcons;
    if (IMetaDataPointEnum *zoneIcon = dataPoint()) {
        const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
        for (const QString &text : valueList()) {
            // -1 for a text no value carries, which has no picture of its own.
            const int value = dictionary->getEnumValueByDescription(zoneIcon->getIndex(), zoneIcon->getSubIndex(), text);
            // -1 reaches getZoneIconPath as its unsigned wrap-around. The two calls differ only in
            // the selected flag.
            icons.append(getZoneIconPath(unsigned(value), false, false));
            selectedIcons.append(getZoneIconPath(unsigned(value), true, false));
        }
    }
    // Set even without a datapoint, then as empty lists, which clears any earlier icons.
    setIconList(icons);
    setIconSelectedList(selectedIcons);
    publishProperties();
}

void ZoneIconDataModel::setIconList(const QStringList &iconList)
{
    if (iconList == m_iconList)
        return;
    m_iconList = iconList;
    emit iconListChanged(m_iconList);
}

void ZoneIconDataModel::setIconSelectedList(const QStringList &iconSelectedList)
{
    if (iconSelectedList == m_iconSelectedList)
        return;
    m_iconSelectedList = iconSelectedList;
    emit iconSelectedListChanged(m_iconSelectedList);
}
