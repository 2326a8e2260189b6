/*
 * Decodes and encodes numeric datapoints. The dictionary type gives the width and signedness, the
 * raw little-endian bytes become integers, and the gain scales those integers into the values
 * callers see. A read goes through getValue, readRawValue, convertRawValue and getScaledValue, and
 * each step can only clear the ok flag. A write goes the other way through encodeValue, which
 * rounds and range-checks before the value is cast or encoded to the type's width. The properties'
 * integer bounds are reinterpreted per type and scaled the same way, so range checks compare
 * scaled values.
 */
#include "datapoints/metadatapointnumeric.h"

#include "bus/busqueryhandler.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/datapointvaluetext.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/logger.h"

#include <cmath>
#include <limits>

namespace {

// Width 0 marks a type that is not decoded. min and max are the type's own integer range, used for
// writes and for the not-available pattern.
struct TypeInfo
{
    int width = 0; // 0: not decoded
    bool isSigned = false;
    qint64 min = 0;
    qint64 max = 0;
};

TypeInfo typeInfo(uint32_t dataType)
{
    switch (dataType) {
    case ObdDataType::I8:
        return {1, true, std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()};
    case ObdDataType::I16:
        return {2, true, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
    case ObdDataType::I32:
        return {4, true, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    case ObdDataType::U8:
        return {1, false, 0, std::numeric_limits<uint8_t>::max()};
    case ObdDataType::U16:
        return {2, false, 0, std::numeric_limits<uint16_t>::max()};
    case ObdDataType::U32:
        return {4, false, 0, std::numeric_limits<uint32_t>::max()};
    default:
        return {};
    }
}

// Little-endian integer of the bytes' width.
qint64 decodeInteger(const QByteArray &raw, bool isSigned)
{
    // Bytes are folded from last to first, so the first byte is the least significant. A signed
    // value with its top bit set is lowered by 2^bits: FE FF signed gives 0xFFFE = 65534, minus
    // 65536, so -2.
    quint64 value = 0;
    for (int i = raw.size() - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(raw.at(i));
    const int bits = 8 * raw.size();
    if (isSigned && bits > 0 && bits < 64 && (value >> (bits - 1)) & 1)
        return qint64(value) - (qint64(1) << bits);
    return qint64(value);
}

QByteArray encodeInteger(qint64 value, int width)
{
    QByteArray bytes;
    // Takes the low width bytes of the two's-complement value, least significant first: -2 with
    // width 2 gives FE FF.
    for (int i = 0; i < width; ++i)
        bytes.append(char(uint8_t((quint64(value) >> (8 * i)) & 0xFF)));
    return bytes;
}

// "Not available": the type's lowest value when signed, its highest when not.
QByteArray notAvailablePattern(const TypeInfo &type)
{
    if (type.width == 0)
        return QByteArray();
    // For I16 the pattern is 00 80 (-32768); for U8 it is FF (255).
    return encodeInteger(type.isSigned ? type.min : type.max, type.width);
}

} // namespace

MetaDataPointNumeric::MetaDataPointNumeric(INode *node, BusQueryHandler *busQuery,
                                           const ObdMetaDataPointNumeric *obdMetaDataPoint,
                                           const DatapointProperties *datapointProperties, int subIndex)
    : MetaDataPoint(node, busQuery, obdMetaDataPoint, datapointProperties, subIndex)
    , m_obdMetaDataPointNumeric(obdMetaDataPoint)
{}

MetaDataPointNumeric::~MetaDataPointNumeric() = default;

const ObdMetaDataPointNumeric *MetaDataPointNumeric::getObdMetaDataPoint() const
{
    return m_obdMetaDataPointNumeric;
}

QString MetaDataPointNumeric::getValueAsString(int readMode)
{
    return getValueAsString(true, readMode);
}

double MetaDataPointNumeric::getValue(bool *ok, int readMode)
{
    bool valid = false;
    double value = 0.0;
    if (isSupported()) {
        // The cache is copied, not held, while decoding: an empty one makes
        // the decoder read the bus.
        const QByteArray raw = readRawValue(&valid, readMode);
        // convertRawValue can only clear valid, so ok needs both a successful raw read and a clean
        // decode. A value out of range comes back with ok false.
        value = convertRawValue(&valid, raw);
    }
    if (ok)
        *ok = valid;
    return value;
}

bool MetaDataPointNumeric::setValue(double value)
{
    qint64 raw = 0;
    BusQueryHandler *busQuery = getBusQuery();
    if (!isSupported() || !busQuery || !encodeValue(value, &raw))
        return false;
    const uint8_t line = getLineId();
    const uint8_t node = getNodeId();
    const uint16_t index = getIndex();
    const uint8_t subIndex = uint8_t(getSubIndex());
    // encodeValue has already checked raw against the type's range, so these casts do not wrap.
    switch (m_obdMetaDataPointNumeric->dataType) {
    case ObdDataType::I8:
        return busQuery->setVal(line, node, index, subIndex, int8_t(raw));
    case ObdDataType::I16:
        return busQuery->setVal(line, node, index, subIndex, int16_t(raw));
    case ObdDataType::I32:
        return busQuery->setVal(line, node, index, subIndex, int32_t(raw));
    case ObdDataType::U8:
        return busQuery->setVal(line, node, index, subIndex, uint8_t(raw));
    case ObdDataType::U16:
        return busQuery->setVal(line, node, index, subIndex, uint16_t(raw));
    case ObdDataType::U32:
        return busQuery->setVal(line, node, index, subIndex, uint32_t(raw));
    default:
        return false;
    }
}

void MetaDataPointNumeric::requestValueAsync()
{
    readAsync();
}

void MetaDataPointNumeric::setValueAsync(double value)
{
    qint64 raw = 0;
    if (!isSupported() || !encodeValue(value, &raw))
        return;
    // The bytes go out little-endian at the type's width, the same layout decodeInteger reads.
    writeAsync(encodeInteger(raw, width()));
}

double MetaDataPointNumeric::getMinValue() const
{
    const DatapointProperties *properties = getDatapointProperties();
    return properties ? toScaledLimit(properties->minimum) : 0.0;
}

double MetaDataPointNumeric::getMaxValue() const
{
    const DatapointProperties *properties = getDatapointProperties();
    return properties ? toScaledLimit(properties->maximum) : 100.0;
}

double MetaDataPointNumeric::getIncrement() const
{
    const DatapointProperties *properties = getDatapointProperties();
    // The properties' step is in raw units, so it is scaled by the gain like the bounds; without
    // properties it is 1.0.
    return properties ? double(properties->increment) * getGain() : 1.0;
}

double MetaDataPointNumeric::getGain() const
{
    return m_obdMetaDataPointNumeric->Gain;
}

QString MetaDataPointNumeric::getValueAsString(bool withUnit, int readMode)
{
    bool ok = false;
    const double value = getValue(&ok, readMode);
    if (!ok)
        return QStringLiteral("--");
    // The formatter takes the dictionary's unit: it recognises "°C" and
    // "HoursMinutes" by it and translates it itself.
    return formatDataPointValueWithUnit(value, getGain(), getUnit(true, false), -1, withUnit);
}

QString MetaDataPointNumeric::getUnit(bool asIs, bool forValue) const
{
    const QString &unit = m_obdMetaDataPointNumeric->Unit;
    return asIs ? unit : getUnitText(unit, forValue);
}

int MetaDataPointNumeric::width() const
{
    return typeInfo(m_obdMetaDataPointNumeric->dataType).width;
}

bool MetaDataPointNumeric::isInvalidRawValue(const QByteArray &raw) const
{
    const TypeInfo type = typeInfo(m_obdMetaDataPointNumeric->dataType);
    // A raw value is invalid when it is empty, has a width other than the type's, or equals the
    // not-available pattern. For an undecoded type (width 0) every raw value is therefore invalid.
    return raw.isEmpty() || raw.size() != type.width || raw == notAvailablePattern(type);
}

double MetaDataPointNumeric::convertRawValue(bool *ok, const QByteArray &raw)
{
    const uint32_t dataType = m_obdMetaDataPointNumeric->dataType;
    const TypeInfo type = typeInfo(dataType);

    // Sub-index 0 of an array holds its element count: one unsigned byte.
    if (m_obdMetaDataPointNumeric->IsArray && getSubIndex() == 0) {
        if (raw.size() != 1)
            *ok = false;
        return getScaledValue(raw, 1, false, 1.0);
    }

    if (isInvalidRawValue(raw))
        *ok = false;
    if (type.width == 0)
        return 0.0;
    const double value = getScaledValue(raw, type.width, type.isSigned, getGain());

    if (getDatapointProperties()) {
        const double min = getMinValue();
        const double max = getMaxValue();
        // Bounds are compared after scaling. For U8 with gain 0.5, minimum 10 and maximum 100
        // allow 5.0 to 50.0, so a raw 120 (60.0) is logged and not ok but still returned.
        if (value < min || value > max) {
            *ok = false;
            LOGF_FROM("datapointmapper.cpp", LogLevel::Warning, "Datapoint %x %d is out-of-range with value %f, min %f and max %f", getIndex(),
                 getSubIndex(), value, min, max);
        }
    }
    return value;
}

double MetaDataPointNumeric::getScaledValue(QByteArray raw, int width, bool isSigned, double gain)
{
    // A read-mode-1 request with an empty cache still decodes a value from the bus here, but
    // convertRawValue has already marked it not ok.
    if (raw.isEmpty())
        raw = readRaw();
    // A wrong byte count is logged as an error and decodes to 0.0.
    if (raw.size() != width) {
        LOGF_FROM("datapointmapper.cpp", LogLevel::Error, "Got %d bytes at line %d, node %d, idx %x subid %x, expected %d", raw.size(), getLineId(),
             getNodeId(), getIndex(), getSubIndex(), width);
        return 0.0;
    }
    return double(decodeInteger(raw, isSigned)) * gain;
}

double MetaDataPointNumeric::toScaledLimit(int32_t limit) const
{
    double value = 0.0;
    // The bounds are stored as int32 and reinterpreted at the type's width: for I8 a stored 255
    // (0xFF) means -1, and for U32 a stored -1 means 4294967295. The result is then scaled, so 250
    // with gain 0.1 gives 25.0.
    switch (m_obdMetaDataPointNumeric->dataType) {
    case ObdDataType::I8:
        value = int8_t(limit & 0xFF);
        break;
    case ObdDataType::U8:
        value = uint8_t(limit & 0xFF);
        break;
    case ObdDataType::I16:
        value = int16_t(limit & 0xFFFF);
        break;
    case ObdDataType::U16:
        value = uint16_t(limit & 0xFFFF);
        break;
    case ObdDataType::I32:
        value = limit;
        break;
    default:
        value = uint32_t(limit);
        break;
    }
    return value * getGain();
}

bool MetaDataPointNumeric::encodeValue(double value, qint64 *raw) const
{
    const TypeInfo type = typeInfo(m_obdMetaDataPointNumeric->dataType);
    if (type.width == 0)
        return false;
    const double gain = getGain();
    if (gain == 0.0) {
        LOGF_FROM("datapointmapper.cpp", LogLevel::Warning, "Datapoint %x %d NOT written, because its gain is 0", getIndex(), getSubIndex());
        return false;
    }
    // std::round takes halves away from zero.
    const double rounded = std::round(value / gain);
    // Infinite or NaN results are refused instead of wrapping. So are values beyond the type's
    // integer range, such as 300 for U8 with gain 1.
    if (!std::isfinite(rounded) || rounded < double(type.min) || rounded > double(type.max)) {
        LOGF_FROM("datapointmapper.cpp", LogLevel::Warning, "Datapoint %x %d NOT written, because value %f is outside the range of its type",
             getIndex(), getSubIndex(), value);
        return false;
    }
    *raw = qint64(rounded);
    return true;
}
