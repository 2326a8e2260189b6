/*
 * Formats a numeric datapoint's value with its gain, unit and decimals. The last good reading is
 * kept so that a change of decimals can restyle the text shown without a fresh read. Selection
 * chooses the time-of-day editor or the numeric editor by the datapoint's unit.
 */
#include "app/metadatapointrepresentationnumeric.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointnumeric.h"
#include "dictionary/datapointvaluetext.h"

MetaDataPointRepresentationNumeric::MetaDataPointRepresentationNumeric(IMetaDataPoint *dataPoint, int decimals,
                                                                       bool withInstanceNumber, QObject *parent)
    : MetaDataPointRepresentation(dataPoint, withInstanceNumber, parent)
    , m_decimals(decimals)
    , m_numeric(dynamic_cast<IMetaDataPointNumeric *>(dataPoint))
{
    updateValue();
}

QString MetaDataPointRepresentationNumeric::getValueText()
{
    static const QString unreadable = QStringLiteral("--");
    if (!m_numeric)
        return unreadable;
    bool ok = false;
    const double value = m_numeric->getValue(&ok, 0);
    // Cleared by each failed read, so setDecimals never shows a number again after the datapoint
    // stopped giving one.
    m_hasValue = ok;
    if (!ok)
        return unreadable;
    // Stored raw, before gain and decimals are applied, so any later decimals count can format it
    // anew.
    m_lastValue = value;
    return formatted(value);
}

void MetaDataPointRepresentationNumeric::setDecimals(int decimals)
{
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    // Without a good reading the "--" stays until the next read.
    if (m_hasValue)
        setValue(formatted(m_lastValue));
}

QString MetaDataPointRepresentationNumeric::formatted(double value) const
{
    // Needs m_numeric. It is reached only through getValueText after its null check, or through
    // setDecimals once m_hasValue is set, which needs the same check.
    return formatDataPointValueWithUnit(value, m_numeric->getGain(), m_numeric->getUnit(true, false), m_decimals,
                                        true);
}

void MetaDataPointRepresentationNumeric::onSelected()
{
    if (!m_numeric || refusedAsReadOnly())
        return;
    EditorFactory &editors = EditorFactory::instance();
    // Compared against the same unit text that formatted shows with the value.
    if (m_numeric->getUnit(true, false) == QLatin1String("HoursMinutes"))
        showEditor(editors.create(QStringLiteral("TimeOfDayDataModel"), m_numeric, editorTitle(), editorDescription()));
    else
        showEditor(
            editors.create(QStringLiteral("NumericInputDataModel"), m_numeric, editorTitle(), editorDescription()));
}
