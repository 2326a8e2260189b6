/*
 * Edits one string datapoint. onEntry offers the trimmed device value and a length limit one below
 * the datapoint's maximum length. setText writes the user's text back after fitToSize has cut it
 * to that limit in UTF-8 bytes.
 */
#include "editors/textinputdatamodel.h"

#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointstring.h"

TextInputDataModel::TextInputDataModel(IMetaDataPointString *dataPoint, const QString &title,
                                       const QString &description)
    : DatapointInputDataModel(dataPoint, title, description)
    , m_string(dataPoint)
{}

TextInputDataModel::~TextInputDataModel() = default;

QString TextInputDataModel::fitToSize(const QString &text, int size)
{
    // One place of the size is held back, matching setMaxLength; a size of 1 or less returns the
    // text untrimmed.
    const int length = size - 1;
    if (length <= 0)
        return text;
    // Trims, then truncates to length characters or pads with NUL characters up to it.
    QString fitted = text.trimmed().leftJustified(length, QChar(0), true);
    // Never half a surrogate pair: the pair goes as a whole.
    if (!fitted.isEmpty() && fitted.at(fitted.size() - 1).isHighSurrogate())
        fitted.chop(1);
    // Length is counted in UTF-8 bytes: "äbc" with size 4 fits 3 characters but 4 bytes, so one is
    // chopped, leaving "äb" (3 bytes).
    while (fitted.toUtf8().size() > length)
        fitted.chop(fitted.size() > 1 && fitted.at(fitted.size() - 1).isLowSurrogate() ? 2 : 1);
    return fitted;
}

void TextInputDataModel::setText(const QString &text)
{
    if (!m_string)
        return;
    m_string->setValue(fitToSize(text, m_string->getMaxLength()));
}

void TextInputDataModel::showNotification(const QString &text)
{
    setNotificationText(0, text, NotificationMs);
}

void TextInputDataModel::onEntry()
{
    DatapointInputDataModel::onEntry();
    if (m_string) {
        setInitialText(m_string->getValue(IMetaDataPoint::ReadFromDevice).trimmed());
        setMaxLength(m_string->getMaxLength() - 1);
    }
    publishProperties();
}

void TextInputDataModel::setInitialText(const QString &initialText)
{
    if (initialText == m_initialText)
        return;
    m_initialText = initialText;
    emit initialTextChanged(m_initialText);
}

void TextInputDataModel::setMaxLength(int maxLength)
{
    if (maxLength == m_maxLength)
        return;
    m_maxLength = maxLength;
    emit maxLengthChanged(m_maxLength);
}

void TextInputDataModel::setNumericOnly(bool numericOnly)
{
    if (numericOnly == m_numericOnly)
        return;
    m_numericOnly = numericOnly;
    emit numericOnlyChanged(m_numericOnly);
}
