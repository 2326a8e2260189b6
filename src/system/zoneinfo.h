#pragma once

#include <QMetaType>
#include <QPair>
#include <QString>

#include <cstdint>

// A zone by its node id and sub-index; (0xFF, 0xFF) is no zone.
using ZonePair = QPair<quint8, quint8>;

// One zone as the zone discovery keeps it: a central-heating zone or another
// zone, with the names it shows and this room unit's link to it. A zone's
// kind leaves some fields unused; they stay 0.
struct ZoneInfo
{
    uint8_t nodeId = 0;
    uint8_t subIndex = 0;
    // CH zones: the zone's default name once it came as a string.
    QString defaultName;
    QString friendlyName;
    QString displayName;
    uint8_t iconType = 0;
    uint8_t rotaryButtonSetting = 0;
    // 1-based position of the zone in the zone list.
    uint8_t zoneIndex = 0;
    uint8_t zoneFunction = 0;
    // Other zones: the record's kind (1, 2 or -1).
    int32_t zoneKind = 0;
    uint32_t linkedRoomUnit = 0;
    bool linked = false;
    bool active = false;

    ZonePair pair() const { return {nodeId, subIndex}; }
};

Q_DECLARE_METATYPE(ZoneInfo)
