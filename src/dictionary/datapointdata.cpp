/*
 * Builds DataPointData records from device bytes in two ways. The stream operator reads a 16-byte
 * properties-list entry and interprets its limits through the type and gain of the
 * ObjectDictionaryHelper singleton. fromByteArray reads an 18-byte entry as plain unsigned numbers
 * with access levels and does no dictionary lookup. print logs a record beside the dictionary's
 * view of it.
 */
#include "dictionary/datapointdata.h"

#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"

#include <limits>

// A record with no reported limits starts with the full double range. lowest() is the most
// negative value, unlike min(), which is the smallest positive one.
DataPointData::DataPointData(bool available)
    : min(std::numeric_limits<double>::lowest())
    , max(std::numeric_limits<double>::max())
    , available(available)
{}

QDataStream &operator>>(QDataStream &stream, DataPointData &data)
{
    quint16 objId = 0;
    quint8 subIdx = 0;
    quint32 rawMin = 0;
    quint32 rawMax = 0;
    quint32 rawDef = 0;
    quint8 x = 0;
    // This reads 2+1+4+4+4+1 = 16 bytes, using whatever byte order the caller set on the stream.
    stream >> objId >> subIdx >> rawMin >> rawMax >> rawDef >> x;
    // A list whose count promises more than its bytes hold must not yield
    // records made of missing bytes.
    if (stream.status() != QDataStream::Ok)
        return stream;

    data.objId = objId;
    data.subIdx = subIdx;
    ObjectDictionaryHelper *helper = ObjectDictionaryHelper::getInstance();
    double gain = 1.0;
    // Scaling below needs both a true return and a gain other than 1.
    const bool numeric = helper->getGain(gain, objId, subIdx);
    const uint32_t type = helper->getDataType(objId, subIdx);

    // A known type the record has no fields for: named in the warning.
    const char *unhandled = nullptr;
    switch (type) {
    case ObdDataType::I8:
    case ObdDataType::I16:
    case ObdDataType::I32:
    case ObdDataType::U8:
    case ObdDataType::Enumeration:
    case ObdDataType::U16:
    case ObdDataType::U32:
        // Integer and enumeration types carry limits, and their last byte is the step.
        data.min = ObdDataType::narrowed(rawMin, type);
        data.max = ObdDataType::narrowed(rawMax, type);
        data.def = ObdDataType::narrowed(rawDef, type);
        data.incr = x;
        break;
    case ObdDataType::VisibleString:
    case ObdDataType::OctetString:
        // For string types the last byte is the maximum length; min, max, default and step keep
        // their earlier values.
        data.length = x;
        break;
    case ObdDataType::Bit:
        unhandled = "BIT";
        break;
    case ObdDataType::Real32:
        unhandled = "REAL32";
        break;
    case ObdDataType::TimeOfDay:
        unhandled = "TIMESTAMP";
        break;
    case ObdDataType::U64:
        unhandled = "U64";
        break;
    case ObdDataType::Structure:
        unhandled = "STRUCTURE";
        break;
    default:
        LOGF(LogLevel::Error, "Unknown TYPE (%d), type not handled! Datapoint 0x%x - %d", int(type), objId, subIdx);
        break;
    }
    if (unhandled) {
        LOGF(LogLevel::Warning, "%s TYPE (%d), type not handled! Datapoint 0x%x - %d", unhandled, int(type), objId,
             subIdx);
    }

    // Example: a raw minimum of 50 with a gain of 0.1 becomes 5.0, and a step of 5 becomes 0.5.
    if (numeric && gain != 1.0) {
        data.min *= gain;
        data.max *= gain;
        data.def *= gain;
        data.incr *= gain;
    }
    // This is reached for unhandled and unknown types too, so such records count as reported even
    // though their limits are unchanged.
    data.available = true;
    return stream;
}

DataPointData DataPointData::fromByteArray(const QByteArray &entry)
{
    QDataStream stream(entry);
    stream.setByteOrder(QDataStream::LittleEndian);
    quint16 objId = 0;
    quint8 subIdx = 0;
    quint32 rawMin = 0;
    quint32 rawMax = 0;
    quint32 rawDef = 0;
    quint8 x = 0;
    quint8 readAL = 0;
    quint8 writeAL = 0;
    stream >> objId >> subIdx >> rawMin >> rawMax >> rawDef >> x >> readAL >> writeAL;

    DataPointData data(false);
    // The record is marked available whatever the stream status was.
    data.available = true;
    data.objId = objId;
    data.subIdx = subIdx;
    data.min = rawMin;
    data.max = rawMax;
    data.def = rawDef;
    // One byte fills both length and increment because the type is not looked up here.
    data.length = x;
    data.incr = x;
    data.readAL = readAL;
    data.writeAL = writeAL;
    return data;
}

void DataPointData::print() const
{
    ObjectDictionaryHelper *helper = ObjectDictionaryHelper::getInstance();
    double gain = 1.0;
    const bool scaled = helper->getGain(gain, objId, subIdx);
    LOGF(LogLevel::Error,
         "objId[0x%x] subIdx[%d] available[%s] min[%.2f] max[%.2f] def[%.2f] incr[%.2f] readAL[%d] writeAL[%d] "
         "scaled[%s] gain[%f] type[%d]",
         objId, subIdx, available ? "true" : "false", min, max, def, incr, readAL, writeAL, scaled ? "true" : "false",
         gain, int(helper->getDataType(objId, subIdx)));
}
