#pragma once

// How the value bytes of a CANIP reply become a typed value. The message
// handler keeps one with every request and hands it back with the reply.
// Values without an enumerator (0, 6, above 16) have no conversion; the fixed
// underlying type lets any int travel through.
enum ConversionEnumType : int {
    CONVERSION_ZONE_DISCOVERY = 1,
    CONVERSION_TIME = 2,
    // Writes only: the time of day behind the 0x80 0x02 prefix.
    CONVERSION_TIME_PREFIXED = 3,
    CONVERSION_DIRECT = 4,
    CONVERSION_NONE = 5,
    CONVERSION_USER_DOUBLE = 7,
    CONVERSION_USER_INT = 8,
    CONVERSION_DAY_SCHEDULE = 9,
    CONVERSION_ERROR_PARAM = 10,
    CONVERSION_CUSTOM_ERROR_PARAM = 11,
    CONVERSION_NOTIFICATIONS = 12,
    CONVERSION_BYTE_ARRAY = 13,
    CONVERSION_ZONE_LINKED_ROOM_UNIT = 14,
    CONVERSION_STRING = 15,
    CONVERSION_PRODUCER_MANAGER_STATUS = 16,
};
