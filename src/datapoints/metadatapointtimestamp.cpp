/*
 * Implements the time-stamp datapoint: reads go through readRawValue and TimeConversion::fromBytes
 * into a KVODate, writes through TimeConversion::toBytes to writeRaw or writeAsync. getValue
 * decides ok from both the bus read and the decoded date, so a date with all tested fields zero
 * counts as no value even after a successful read.
 */
#include "datapoints/metadatapointtimestamp.h"

#include "datapoints/timeconversion.h"

#include <vector>

namespace {

// The date's 6-byte time of day, as both writes send it.
QByteArray encodedTimestamp(const KVODate &value)
{
    std::vector<unsigned char> raw;
    TimeConversion::toBytes(raw, value);
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size()));
}

} // namespace

MetaDataPointTimestamp::MetaDataPointTimestamp(INode *node, BusQueryHandler *busQuery,
                                               const ObdMetaDataPointTimestamp *obdMetaDataPoint,
                                               const DatapointProperties *datapointProperties, int subIndex)
    : MetaDataPoint(node, busQuery, obdMetaDataPoint, datapointProperties, subIndex)
    , m_obdMetaDataPointTimestamp(obdMetaDataPoint)
{}

MetaDataPointTimestamp::~MetaDataPointTimestamp() = default;

const ObdMetaDataPointTimestamp *MetaDataPointTimestamp::getObdMetaDataPoint() const
{
    return m_obdMetaDataPointTimestamp;
}

QString MetaDataPointTimestamp::getValueAsString(int readMode)
{
    Q_UNUSED(readMode)
    bool ok = false;
    // Always a fresh read (mode 0), whatever readMode asks; ok is ignored, so a failed read
    // formats the null date.
    return getValue(&ok, 0).toLocalString();
}

KVODate MetaDataPointTimestamp::getValue(bool *ok, int readMode)
{
    bool valid = false;
    QByteArray raw;
    // An unsupported datapoint leaves raw empty and valid false; decoding still runs, so the null
    // date is returned.
    if (isSupported())
        raw = readRawValue(&valid, readMode);

    // Any length but 6 leaves the null date, which is no value.
    KVODate value;
    TimeConversion::fromBytes(value, std::vector<unsigned char>(raw.constBegin(), raw.constEnd()));
    // Only these five fields are tested: a date whose year, month, day, hour and minute are all
    // zero is treated as unset.
    if (value.year == 0 && value.month == 0 && value.day == 0 && value.hour == 0 && value.minute == 0)
        valid = false;
    if (ok)
        *ok = valid;
    return value;
}

bool MetaDataPointTimestamp::setValue(const KVODate &value)
{
    // Short-circuit: unsupported gives false without encoding or writing.
    return isSupported() && writeRaw(encodedTimestamp(value));
}

void MetaDataPointTimestamp::requestValueAsync()
{
    readAsync();
}

void MetaDataPointTimestamp::setValueAsync(const KVODate &value)
{
    if (isSupported())
        writeAsync(encodedTimestamp(value));
}
