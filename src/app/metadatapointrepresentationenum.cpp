/*
 * Reads an enumeration datapoint's value as text for its row and opens the enumeration editor on
 * selection. valueDescription is shared with the icon rows: it reads the raw value and asks the
 * dictionary for its text under the datapoint's index and sub-index.
 */
#include "app/metadatapointrepresentationenum.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointenum.h"
#include "dictionary/objectdictionaryhelper.h"

MetaDataPointRepresentationEnum::MetaDataPointRepresentationEnum(IMetaDataPoint *dataPoint, bool withInstanceNumber,
                                                                 QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_enumeration(dynamic_cast<IMetaDataPointEnum *>(dataPoint))
{
    // Runs once m_enumeration is set, so the value text comes from this class's getValueText.
    updateValue();
}

QString MetaDataPointRepresentationEnum::getValueText()
{
    // dynamic_cast gave null: the datapoint is no enumeration, or there is none.
    if (!m_enumeration)
        return QStringLiteral("--");
    // A computed datapoint whose inputs gave no value yet has no text for
    // it: that reads as unknown, as a failed read does.
    const QString text = m_enumeration->getValueAsString(0);
    return text.isEmpty() ? QStringLiteral("--") : text;
}

void MetaDataPointRepresentationEnum::onSelected()
{
    // The null check comes first, so a row without an enumeration shows no read-only notification
    // either.
    if (!m_enumeration || refusedAsReadOnly())
        return;
    showEditor(EditorFactory::instance().create(QStringLiteral("EnumInputDataModel"), m_enumeration, editorTitle(),
                                                editorDescription()));
}

QString MetaDataPointRepresentationEnum::valueDescription(IMetaDataPointEnum *enumeration)
{
    static const QString unreadable = QStringLiteral("--");
    if (!enumeration)
        return unreadable;
    bool ok = false;
    // Only sub-entry 0 is read. A failed read gives "--" rather than a description of whatever
    // number came back.
    const uint8_t value = enumeration->getValue(&ok, 0);
    if (!ok)
        return unreadable;
    // Index, sub-index and value together choose the text, so two enumerations sharing a value
    // number can read differently.
    return ObjectDictionaryHelper::getInstance()->getEnumValueDescription(enumeration->getIndex(),
                                                                          enumeration->getSubIndex(), value);
}
