/*
 * Reads and writes an enumeration datapoint as one unsigned byte, either from the bus through the
 * bus handler or, in read mode 1, from the cache that MetaDataPoint fills in onNewValue. getValue
 * is the one decoding path: it rejects bytes outside the datapoint properties' bounds and NoValue.
 * The text getters build on its ok flag. Texts map to values and back through the dictionary
 * helper, and a write by text is refused when no value of one byte carries it.
 */
#include "datapoints/metadatapointenum.h"

#include "bus/busqueryhandler.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"

MetaDataPointEnum::MetaDataPointEnum(INode *node, BusQueryHandler *busQuery,
                                     const ObdMetaDataPointEnum *obdMetaDataPoint,
                                     const DatapointProperties *datapointProperties, int subIndex)
    : MetaDataPoint(node, busQuery, obdMetaDataPoint, datapointProperties, subIndex)
    , m_obdMetaDataPointEnum(obdMetaDataPoint)
{}

MetaDataPointEnum::~MetaDataPointEnum() = default;

const ObdMetaDataPointEnum *MetaDataPointEnum::getObdMetaDataPoint() const
{
    return m_obdMetaDataPointEnum;
}

QString MetaDataPointEnum::getValueAsString(int readMode)
{
    bool ok = false;
    const uint8_t value = getValue(&ok, readMode);
    // Unsupported, unread or out-of-bounds values all show as "--" here, because getValue then
    // reports not ok.
    return ok ? getDescriptionOfValue(value) : QStringLiteral("--");
}

QString MetaDataPointEnum::getValueDescription(int readMode)
{
    if (!isSupported())
        return QString();
    bool ok = false;
    const uint8_t value = getValue(&ok, readMode);
    return ok ? getDescriptionOfValue(value) : QString();
}

QString MetaDataPointEnum::getDescriptionOfValue(int value) const
{
    return ObjectDictionaryHelper::getInstance()->getEnumValueDescription(getIndex(), getSubIndex(), value);
}

uint8_t MetaDataPointEnum::getValue(bool *ok, int readMode)
{
    bool valid = false;
    uint8_t value = 0;
    if (!isSupported()) {
        // not ok, nothing read
    } else if (readMode == 1) {
        // Nothing received yet is no value, not 0.
        const QByteArray cached = getCachedValue();
        valid = !cached.isEmpty();
        if (valid)
            value = uint8_t(cached.at(0));
    } else if (BusQueryHandler *busQuery = getBusQuery()) {
        // Any read mode other than 1 fetches the byte from the bus now. Without a bus handler the
        // value stays not ok, and a failed fetch is returned as 0.
        valid = busQuery->getVal(getLineId(), getNodeId(), getIndex(), uint8_t(getSubIndex()), value);
        if (!valid)
            value = 0;
    }

    if (valid) {
        if (const DatapointProperties *properties = getDatapointProperties()) {
            // The bounds and the byte are compared as unsigned 32-bit numbers. With minimum 2 and
            // maximum 5, a byte of 7 or 1 makes the value not ok, but it is still returned.
            if (uint32_t(value) < uint32_t(properties->minimum) || uint32_t(value) > uint32_t(properties->maximum))
                valid = false;
        }
        // NoValue is checked after the bounds and, unlike an out-of-bounds byte, is returned as 0.
        if (value == NoValue) {
            valid = false;
            value = 0;
        }
    }
    if (ok)
        *ok = valid;
    return value;
}

bool MetaDataPointEnum::setValue(uint8_t value)
{
    BusQueryHandler *busQuery = getBusQuery();
    // Writes synchronously; an unsupported datapoint or a missing bus handler refuses the write
    // without touching the bus.
    if (!isSupported() || !busQuery)
        return false;
    return busQuery->setVal(getLineId(), getNodeId(), getIndex(), uint8_t(getSubIndex()), value);
}

bool MetaDataPointEnum::setValue(const QString &description)
{
    if (!isSupported())
        return false;
    // The text is resolved for this datapoint's index and sub-index; an unknown text is logged and
    // not written.
    const int value = valueOfDescription(description);
    if (value < 0) {
        LOGF_FROM("datapointmapper.cpp", LogLevel::Warning, "Enum (0x%x.%x) NOT written, because description is invalid: %s", getIndex(),
             getSubIndex(), description.toLatin1().constData());
        return false;
    }
    return setValue(uint8_t(value));
}

void MetaDataPointEnum::requestValueAsync()
{
    readAsync();
}

void MetaDataPointEnum::setValueAsync(uint8_t value)
{
    if (!isSupported())
        return;
    // The byte is sent without waiting; the device's answer reaches the cache later through
    // onNewValue.
    writeAsync(QByteArray(1, char(value)));
}

void MetaDataPointEnum::setValueAsync(const QString &description)
{
    if (!isSupported())
        return;
    const int value = valueOfDescription(description);
    if (value < 0) {
        LOGF_FROM("datapointmapper.cpp", LogLevel::Warning, "Enum (0x%x.%x) NOT written, because description is invalid: %s", getIndex(),
             getSubIndex(), description.toLatin1().constData());
        return;
    }
    setValueAsync(uint8_t(value));
}

int32_t MetaDataPointEnum::getMinValue() const
{
    const DatapointProperties *properties = getDatapointProperties();
    // Without datapoint properties the bounds fall back to -1 and 255.
    return properties ? properties->minimum : -1;
}

int32_t MetaDataPointEnum::getMaxValue() const
{
    const DatapointProperties *properties = getDatapointProperties();
    return properties ? properties->maximum : 255;
}

QStringList MetaDataPointEnum::getValueDescriptions(bool all) const
{
    // With all set, every byte value from 0 to 255 is listed; otherwise only the values within the
    // bounds, e.g. 1 to 3 for minimum 1 and maximum 3.
    const int lowest = all ? 0 : getMinValue();
    const int highest = all ? 255 : getMaxValue();
    return ObjectDictionaryHelper::getInstance()->getEnumValueDescriptions(getIndex(), getSubIndex(), lowest, highest);
}

int MetaDataPointEnum::valueOfDescription(const QString &description) const
{
    const int value =
        ObjectDictionaryHelper::getInstance()->getEnumValueByDescription(getIndex(), getSubIndex(), description);
    // The value travels as one byte: a listed value beyond it cannot be written.
    return value > 255 ? -1 : value;
}
