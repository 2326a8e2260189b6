/*
 * Gives a structure datapoint a row that shows no value text and opens the structure editor on
 * selection, where the fields are edited.
 */
#include "app/metadatapointrepresentationstructure.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointstructure.h"

MetaDataPointRepresentationStructure::MetaDataPointRepresentationStructure(IMetaDataPoint *dataPoint,
                                                                           bool withInstanceNumber, QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_structure(dynamic_cast<IMetaDataPointStructure *>(dataPoint))
{
    // Keeps the construction steps of the other kinds, though the only text it can set is empty.
    updateValue();
}

QString MetaDataPointRepresentationStructure::getValueText()
{
    return QString();
}

void MetaDataPointRepresentationStructure::onSelected()
{
    // The null check comes first, so a datapoint of another kind neither opens the editor nor
    // shows the read-only notification.
    if (!m_structure || refusedAsReadOnly())
        return;
    showEditor(EditorFactory::instance().create(QStringLiteral("StructureInputDataModel"), m_structure, editorTitle(),
                                                editorDescription()));
}
