/*
 * Shows a text datapoint's value without surrounding blanks, or "--" when the text holds no ASCII
 * character at all. Selection opens the text editor over the datapoint.
 */
#include "app/metadatapointrepresentationstring.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointstring.h"

#include <algorithm>

MetaDataPointRepresentationString::MetaDataPointRepresentationString(IMetaDataPoint *dataPoint,
                                                                     bool withInstanceNumber, QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_text(dynamic_cast<IMetaDataPointString *>(dataPoint))
{
    updateValue();
}

QString MetaDataPointRepresentationString::getValueText()
{
    // The datapoint is no text datapoint: the row shows nothing rather than "--".
    if (!m_text)
        return QString();
    const QString text = m_text->getValue(0).trimmed();
    // The display has no glyphs beyond the ASCII range for a text that holds
    // nothing else.
    const bool printable =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // One ASCII character is enough: "Zone ü" shows as it is. A text of only non-ASCII characters
    // gives "--", as does an empty or all-blank one, since any_of is false on an empty range.
    return printable ? text : QStringLiteral("--");
}

void MetaDataPointRepresentationString::onSelected()
{
    // Only the read-only check comes before the editor, so a null m_text reaches the editor too.
    if (refusedAsReadOnly())
        return;
    showEditor(EditorFactory::instance().create(QStringLiteral("TextInputDataModel"), m_text, editorTitle(),
                                                editorDescription()));
}
