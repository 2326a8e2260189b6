/*
 * Shows a zone icon enumeration's value text and sets the row's normal and selected icons to the
 * zone icon pictures for the raw value. Selecting the row opens the zone icon editor.
 */
#include "app/metadatapointrepresentationicon.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointenum.h"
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
    return valueDescription(m_icon);
}

void MetaDataPointRepresentationIcon::updateValue()
{
    // Without an enumeration, neither the value text nor the icons change.
    if (!m_icon)
        return;
    MetaDataPointRepresentationEnum::updateValue();
    bool ok = false;
    const uint8_t value = m_icon->getValue(&ok, 0);
    // A failed read keeps the icons of the last good read, while the value text was already
    // refreshed above.
    if (!ok)
        return;
    setIcon(getZoneIconPath(value, false, false));
    // The second argument is the only difference from the line above: true asks for the selected
    // picture.
    setIconSelected(getZoneIconPath(value, true, false));
}

void MetaDataPointRepresentationIcon::onSelected()
{
    // Unlike the enumeration row, there is no null check here, so the editor opens with a null
    // datapoint too.
    if (refusedAsReadOnly())
        return;
    showEditor(EditorFactory::instance().create(QStringLiteral("ZoneIconDataModel"), m_icon, editorTitle(),
                                                editorDescription()));
}
