#pragma once

#include <QByteArray>
#include <QDataStream>

#include <cstdint>

// What a device reports for one of its datapoints: whether it offers it at
// all, its limits, default, step, maximum string length and the access levels
// needed to read and write it. A plain value, copied freely.
class DataPointData
{
public:
    explicit DataPointData(bool available);

    // An 18-byte properties entry (little-endian): object index, sub-index,
    // minimum, maximum and default as unsigned 32-bit numbers, the increment
    // or string length byte, the read and write access levels. Read without
    // the dictionary; fields beyond the end of the array read as 0.
    static DataPointData fromByteArray(const QByteArray &entry);

    uint16_t getObjectId() const { return objId; }
    void setObjectId(uint16_t value) { objId = value; }
    uint8_t getSubIndex() const { return subIdx; }
    void setSubIndex(uint8_t value) { subIdx = value; }
    double getMin() const { return min; }
    void setMin(double value) { min = value; }
    double getMax() const { return max; }
    void setMax(double value) { max = value; }
    double getDefault() const { return def; }
    void setDefault(double value) { def = value; }
    double getIncrement() const { return incr; }
    void setIncrement(double value) { incr = value; }
    uint8_t getLength() const { return length; }
    void setLength(uint8_t value) { length = value; }
    uint8_t getReadAccessLevel() const { return readAL; }
    void setReadAccessLevel(uint8_t value) { readAL = value; }
    uint8_t getWriteAccessLevel() const { return writeAL; }
    void setWriteAccessLevel(uint8_t value) { writeAL = value; }
    bool isAvailable() const { return available; }
    void setAvailable(bool value) { available = value; }

    // Logs the record with the dictionary's gain and type beside it.
    void print() const;

private:
    friend QDataStream &operator>>(QDataStream &stream, DataPointData &data);

    uint16_t objId = 0;
    uint8_t subIdx = 0;
    double min;
    double max;
    double def = 0.0;
    double incr = 3.0;
    uint8_t length = 0;
    uint8_t readAL = 0;
    uint8_t writeAL = 0;
    bool available;
};

// Reads one 16-byte entry of a properties list (object index, sub-index, raw
// minimum, maximum and default, increment or string length) into an existing
// record. The raw limits take the width and sign of the datapoint's
// dictionary type and are scaled by its gain, so they are in display units.
// An entry cut short by the end of the stream leaves the record as it was.
QDataStream &operator>>(QDataStream &stream, DataPointData &data);

// A record of a datapoint the device did not report.
static const DataPointData kUnavailableDataPointData(false);
