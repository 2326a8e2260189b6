#pragma once

#include "datapoints/zonelinkedroomunit.h"

#include <QMetaType>
#include <QPair>
#include <QString>

#include <cstdint>

// A zone by its node id and sub-index; (0xFF, 0xFF) is no zone.
using ZonePair = QPair<quint8, quint8>;

// One zone as the zone discovery keeps it. A record of zeros with empty texts
// stands for "no zone".
struct ZoneInfo
{
    uint8_t nodeId = 0;
    uint8_t subIndex = 0;
    QString defaultName;
    QString friendlyName;
    QString displayName;
    uint8_t iconType = 0;
    uint8_t rotaryButtonSetting = 0;
    // 1-based position in the zone list.
    uint8_t zoneIndex = 0;
    // The zone function of a primary zone, the load type of a secondary one.
    uint8_t zoneFunction = 0;
    int32_t zoneKind = 0;
    ZoneLinkedRoomUnit linkedRoomUnit = 0;
    bool linked = false;
    bool active = false;

    ZonePair pair() const { return {nodeId, subIndex}; }
};

Q_DECLARE_METATYPE(ZoneInfo)
