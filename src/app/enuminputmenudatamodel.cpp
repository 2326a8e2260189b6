/*
 * Offers every value of an enumeration datapoint as one menu entry. Each entry carries the
 * description and icon stored for its value. Selecting an entry writes its value and confirms the
 * menu closed.
 */
#include "app/enuminputmenudatamodel.h"

#include "app/enumvaluemenuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "datapoints/imetadatapointenum.h"

EnumInputMenuDataModel::EnumInputMenuDataModel(IMetaDataPointEnum *dataPoint)
    : GenericMenuDataModel(nullptr)
    , m_dataPoint(dataPoint)
{
}

EnumInputMenuDataModel::~EnumInputMenuDataModel() = default;

void EnumInputMenuDataModel::setValueDescription(int value, const QString &text)
{
    m_valueDescriptions.insert(value, text);
}

void EnumInputMenuDataModel::setValueIcon(int value, const QString &iconName)
{
    m_valueIcons.insert(value, iconName);
}

QString EnumInputMenuDataModel::valueIcon(int value) const
{
    return m_valueIcons.value(value);
}

void EnumInputMenuDataModel::onEntry()
{
    // Descriptions and icons are collected first because `populateEnumItems` reads them while
    // building each entry.
    populateValueDescriptions();
    populateValueIcons();
    populateEnumItems();
}

void EnumInputMenuDataModel::populateEnumItems()
{
    // Without a datapoint the menu shows no entries and sits at index 0.
    if (!m_dataPoint) {
        setMenuItems({});
        setCurrentIndex(0);
        return;
    }
    bool ok = false;
    const int current = m_dataPoint->getValue(&ok, 0);
    QList<QObject *> entries;
    int currentRow = 0;
    // The bounds may follow the device, so the maximum is asked at each step.
    for (int value = m_dataPoint->getMinValue(); value <= m_dataPoint->getMaxValue(); ++value) {
        auto *entry = new EnumValueMenuItemRepresentation(m_dataPoint, value);
        entry->setDescription(m_valueDescriptions.value(value));
        entry->setIcons(m_valueIcons.value(value), false);
        entry->setItemType(MenuItemRepresentation::DATAPOINT_READONLY);
        // When no value matches the current one, the highlight stays on the first row.
        if (value == current)
            currentRow = entries.size();
        entries.append(entry);
    }
    setMenuItems(entries);
    setCurrentIndex(currentRow);
}

void EnumInputMenuDataModel::activateItem(MenuItemRepresentation *item)
{
    if (item)
        item->onSelected();
    // The menu confirms and exits even when no item was passed.
    NavigationManager::instance().confirmAndExit();
}
