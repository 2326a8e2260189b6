/*
 * Cuts the event log into nine-byte records and splits each record's fields.
 */
#include "system/applianceeventrecord.h"

ApplianceEventRecord ApplianceEventRecord::fromBytes(const char *bytes)
{
    // Bytes are read unsigned, so the sign of char cannot change any value.
    const auto byte = [bytes](int i) { return static_cast<uint8_t>(bytes[i]); };
    ApplianceEventRecord record;
    record.sequence = byte(0);
    // Example: byte 1 of 0xC5 gives node id 5 and line bits 3.
    record.nodeId = byte(1) & 0x3F;
    record.lineBits = byte(1) >> 6;
    record.eventClass = byte(2);
    for (int i = 0; i < 6; ++i)
        record.data[size_t(i)] = byte(3 + i);
    return record;
}

QVector<ApplianceEventRecord> ApplianceEventRecord::parseLog(const QByteArray &log)
{
    // A 20-byte log gives 2 records; its last 2 bytes are dropped.
    const int count = log.size() / Size;
    QVector<ApplianceEventRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append(fromBytes(log.constData() + i * Size));
    return records;
}
