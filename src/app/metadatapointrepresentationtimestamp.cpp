/*
 * Shows a timestamp datapoint's value as local date and time text and opens the date and time
 * editor on selection.
 */
#include "app/metadatapointrepresentationtimestamp.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointtimestamp.h"

MetaDataPointRepresentationTimestamp::MetaDataPointRepresentationTimestamp(IMetaDataPoint *dataPoint,
                                                                           bool withInstanceNumber, QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_timestamp(dynamic_cast<IMetaDataPointTimestamp *>(dataPoint))
{
    updateValue();
}

QString MetaDataPointRepresentationTimestamp::getValueText()
{
    // The datapoint is no timestamp: the row shows nothing.
    if (!m_timestamp)
        return QString();
    bool ok = false;
    // Only sub-entry 0 is read.
    return m_timestamp->getValue(&ok, 0).toLocalString();
}

void MetaDataPointRepresentationTimestamp::onSelected()
{
    // The null check comes first, so a row without a timestamp opens nothing and shows no
    // read-only notification.
    if (!m_timestamp || refusedAsReadOnly())
        return;
    showEditor(EditorFactory::instance().create(QStringLiteral("TimestampInputDataModel"), m_timestamp, editorTitle(),
                                                editorDescription()));
}
