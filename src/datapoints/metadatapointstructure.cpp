/*
 * Implements the structure datapoint on top of MetaDataPoint: the constructor fetches the field
 * layout from the dictionary once, reads go through readRawValue and StructConversion::fromBytes
 * into a KVOstruct, and both writes encode through StructConversion::toBytes before writeRaw or
 * writeAsync. Every value operation first checks isSupported(); only the asynchronous read request
 * skips that check.
 */
#include "datapoints/metadatapointstructure.h"

#include "datapoints/structconversion.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"

#include <vector>

// Datapoints are made by the datapoint mapper, whose log name this keeps.

namespace {

// The value's bytes, as both writes send them.
QByteArray encodedStructure(const KVOstruct &value)
{
    std::vector<unsigned char> raw;
    StructConversion::toBytes(raw, value);
    // The QByteArray copies the bytes, so the local vector may end with this function.
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size()));
}

} // namespace

MetaDataPointStructure::MetaDataPointStructure(INode *node, BusQueryHandler *busQuery,
                                               const ObdMetaDataPointStructure *obdMetaDataPoint,
                                               const DatapointProperties *datapointProperties, int subIndex)
    : MetaDataPoint(node, busQuery, obdMetaDataPoint, datapointProperties, subIndex)
    , obdStructure(obdMetaDataPoint)
{
    // A failed lookup is only logged; construction goes on and getStructure() returns whatever
    // structure then holds.
    if (!ObjectDictionaryHelper::getInstance()->getStructureFields(obdMetaDataPoint->Index,
                                                                  int(obdMetaDataPoint->SubIndex), structure))
        LOGF_FROM("datapointmapper.cpp", LogLevel::Error, "Error Read Struct from OBD");
}

MetaDataPointStructure::~MetaDataPointStructure() = default;

const ObdMetaDataPointStructure *MetaDataPointStructure::getObdMetaDataPoint() const
{
    return obdStructure;
}

QString MetaDataPointStructure::getValueAsString(int readMode)
{
    Q_UNUSED(readMode)
    return QStringLiteral("");
}

KVOstruct MetaDataPointStructure::getValue(bool *ok, int readMode)
{
    // An unsupported datapoint never touches the bus: ok is false (when asked for) and the value
    // is a default KVOstruct.
    if (!isSupported()) {
        if (ok)
            *ok = false;
        return KVOstruct();
    }
    // readRawValue sets ok itself; a failed read still goes on to build a value from the bytes it
    // returned.
    const QByteArray raw = readRawValue(ok, readMode);
    KVOstruct value(this);
    StructConversion::fromBytes(value, std::vector<unsigned char>(raw.constBegin(), raw.constEnd()));
    return value;
}

bool MetaDataPointStructure::setValue(const KVOstruct &value)
{
    // Short-circuit: an unsupported datapoint returns false without encoding or writing anything.
    return isSupported() && writeRaw(encodedStructure(value));
}

void MetaDataPointStructure::requestValueAsync()
{
    readAsync();
}

void MetaDataPointStructure::setValueAsync(const KVOstruct &value)
{
    // An unsupported datapoint drops the write without any report, as there is no result to
    // return.
    if (isSupported())
        writeAsync(encodedStructure(value));
}

Structure MetaDataPointStructure::getStructure() const
{
    return structure;
}
