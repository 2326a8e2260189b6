/*
 * Splits a properties reply into its header fields and DataPointData records, each decoded by the
 * stream operator from its own 16-byte slice.
 */
#include "dictionary/datapointpropertiesreply.h"

#include <QDataStream>

DataPointPropertiesReply::DataPointPropertiesReply(const QByteArray &payload)
{
    if (payload.size() < kHeaderSize)
        return;
    m_statedCount = uint8_t(payload.at(0));
    m_nodeId = uint8_t(payload.at(1));
    m_hasNodeId = true;

    const int whole = (payload.size() - kHeaderSize) / kRecordSize;
    // Example: a stated count of 5 with 36 payload bytes gives two records, and 2 bytes are left
    // unused.
    const int count = qMin(int(m_statedCount), whole);
    m_records.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        // The records have a fixed size, so each is read from its own place.
        const QByteArray record =
            QByteArray::fromRawData(payload.constData() + kHeaderSize + k * kRecordSize, kRecordSize);
        QDataStream stream(record);
        stream.setByteOrder(QDataStream::LittleEndian);
        DataPointData data(false);
        stream >> data;
        m_records.push_back(data);
    }
}
