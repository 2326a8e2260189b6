/*
 * Shows an enumeration's value as text and names the row's icons by the icon prefix followed by
 * that text, so the pictures follow each value update. Selecting a settable row opens the zone
 * icon editor over the same enumeration.
 */
#include "app/metadatapointrepresentationautoicon.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointenum.h"

MetaDataPointRepresentationAutoIcon::MetaDataPointRepresentationAutoIcon(IMetaDataPoint *dataPoint,
                                                                         const QString &iconPrefix,
                                                                         bool withInstanceNumber, QObject *parent)
    : MetaDataPointRepresentationEnum(dataPoint, withInstanceNumber, parent)
    , m_iconPrefix(iconPrefix)
    , m_enumeration(dynamic_cast<IMetaDataPointEnum *>(dataPoint))
{
    // Inside this constructor the virtual call reaches this class's updateValue, so the icons are
    // set here for the first time, now that m_iconPrefix holds the prefix.
    updateValue();
}

QString MetaDataPointRepresentationAutoIcon::getValueText()
{
    return valueDescription(m_enumeration);
}

void MetaDataPointRepresentationAutoIcon::updateValue()
{
    MetaDataPointRepresentationEnum::updateValue();
    // value() is the text the base update has just set; a failed read leaves it "--", which then
    // ends the icon name too.
    const QString name = m_iconPrefix + value();
    setIcons(name, false);
}

void MetaDataPointRepresentationAutoIcon::onSelected()
{
    if (refusedAsReadOnly())
        return;
    showEditor(EditorFactory::instance().create(QStringLiteral("ZoneIconDataModel"), m_enumeration, editorTitle(),
                                                editorDescription()));
}
