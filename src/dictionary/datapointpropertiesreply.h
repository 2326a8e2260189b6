#pragma once

#include "dictionary/datapointdata.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// A node's answer to a properties request: the number of records, the
// answering node id, then one 16-byte record per datapoint, read as the
// properties list reader of DataPointData reads it (little-endian, narrowed
// and scaled by the dictionary). Only records that lie wholly inside the
// payload are read, whatever the count says; a payload shorter than two bytes
// holds no record and no node id.
class DataPointPropertiesReply
{
public:
    static constexpr int kHeaderSize = 2;
    static constexpr int kRecordSize = 16;

    explicit DataPointPropertiesReply(const QByteArray &payload);

    // The count as the reply states it.
    uint8_t statedCount() const { return m_statedCount; }
    bool hasNodeId() const { return m_hasNodeId; }
    // 0 without one.
    uint8_t nodeId() const { return m_nodeId; }
    const std::vector<DataPointData> &records() const { return m_records; }

private:
    uint8_t m_statedCount = 0;
    bool m_hasNodeId = false;
    uint8_t m_nodeId = 0;
    std::vector<DataPointData> m_records;
};
