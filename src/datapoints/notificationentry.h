#pragma once

#include <QMetaType>

#include <cstdint>
#include <vector>

// One 25-byte record of a notifications reply, as far as it is decoded: the
// bytes 0, 1 and 4 as they come, the code from bytes 2-3 and, for code 0x1003
// only, two parameters. Parts not decoded keep their "none" values.
struct NotificationEntry
{
    uint8_t byte0 = 0;
    uint8_t byte1 = 0;
    uint16_t code = 0;
    uint8_t byte4 = 0;
    uint16_t parameter1 = 0xFFFF;
    uint16_t parameter2 = 0xFFFF;
    uint16_t parameter3 = 0xFFFF;
    uint8_t extra1 = 0xFF;
    uint8_t extra2 = 0xFF;
};

using notificationList = std::vector<NotificationEntry>;

Q_DECLARE_METATYPE(notificationList)
