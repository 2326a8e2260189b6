/*
 * Reads and writes text datapoints. getValue turns the raw bytes from the cache or the bus into
 * text through StringConversion. Both write paths first check that the properties leave room for
 * text. They then shorten the text to the maximum length in the properties and convert it to
 * bytes.
 */
#include "datapoints/metadatapointstring.h"

#include "bus/busqueryhandler.h"
#include "datapoints/stringconversion.h"
#include "dictionary/datapointproperties.h"
#include "foundation/logger.h"

#include <string>

MetaDataPointString::MetaDataPointString(INode *node, BusQueryHandler *busQuery,
                                         const ObdMetaDataPointString *obdMetaDataPoint,
                                         const DatapointProperties *datapointProperties, int subIndex)
    : MetaDataPoint(node, busQuery, obdMetaDataPoint, datapointProperties, subIndex)
    , m_obdMetaDataPointString(obdMetaDataPoint)
{}

MetaDataPointString::~MetaDataPointString() = default;

const ObdMetaDataPointString *MetaDataPointString::getObdMetaDataPoint() const
{
    return m_obdMetaDataPointString;
}

QString MetaDataPointString::getValueAsString(int readMode)
{
    // The read mode is ignored: the text is always read with mode 0, then stripped of surrounding
    // whitespace.
    Q_UNUSED(readMode)
    return getValue(0).trimmed();
}

QString MetaDataPointString::getValue(int readMode)
{
    if (!isSupported())
        return QString();
    // A failed read gives no bytes; the text ends at the first NUL.
    QString text;
    // ok is not requested, so a failed read and an empty text look the same to the caller.
    StringConversion::fromBytes(text, readRawValue(nullptr, readMode).toStdString());
    return text;
}

bool MetaDataPointString::setValue(const QString &value)
{
    BusQueryHandler *busQuery = getBusQuery();
    // A maximum length of 0 or less refuses every write; with no properties, any length is
    // accepted.
    if (!isSupported() || !busQuery || !hasRoomForText())
        return false;
    std::string raw;
    StringConversion::toBytes(raw, convertValue(value));
    // The handler ends the text with its NUL.
    return busQuery->setVal(getLineId(), getNodeId(), getIndex(), uint8_t(getSubIndex()), raw);
}

void MetaDataPointString::requestValueAsync()
{
    readAsync();
}

void MetaDataPointString::setValueAsync(const QString &value)
{
    if (!isSupported() || !hasRoomForText())
        return;
    std::string raw;
    StringConversion::toBytes(raw, convertValue(value));
    // The asynchronous path hands the converted bytes to writeAsync as they are.
    writeAsync(QByteArray(raw.data(), int(raw.size())));
}

int32_t MetaDataPointString::getMaxLength() const
{
    const DatapointProperties *properties = getDatapointProperties();
    return properties ? int32_t(properties->maxLength) : -1;
}

QString MetaDataPointString::convertValue(const QString &value) const
{
    const DatapointProperties *properties = getDatapointProperties();
    if (!properties)
        return value;
    const int limit = properties->maxLength;
    const QByteArray utf8 = value.toUtf8();
    // Only a text whose UTF-8 form is shorter than the limit passes unchanged. With limit 8, a
    // text of exactly 8 bytes is also shortened, and a warning is logged.
    if (utf8.size() < limit)
        return value;
    const QString shortened = StringConversion::shortened(value, limit);
    LOGF_FROM("datapointmapper.cpp", LogLevel::Warning, "Trying to write string %s was larger than %d bytes, truncating string to %s",
         utf8.constData(), limit, shortened.toUtf8().constData());
    return shortened;
}

bool MetaDataPointString::hasRoomForText() const
{
    const DatapointProperties *properties = getDatapointProperties();
    return !properties || properties->maxLength > 0;
}
