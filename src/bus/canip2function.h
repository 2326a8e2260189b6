#pragma once

#include <QDataStream>

#include <cstdint>

// Function codes of CANIP messages, one byte on the wire. Codes without a name
// (6, 12, 20) are held as plain values of the type.
enum CanIp2Function : uint8_t {
    CANIP_FUNCTION_READ = 0,
    CANIP_FUNCTION_READ_RESP = 1,
    CANIP_FUNCTION_READ_ERROR = 2,
    CANIP_FUNCTION_WRITE_NO_RESP = 3,
    CANIP_FUNCTION_WRITE = 4,
    CANIP_FUNCTION_WRITE_RESP = 5,
    CANIP_FUNCTION_TRENDING = 7,
    CANIP_FUNCTION_GETLIST = 8,
    CANIP_FUNCTION_GETLIST_RESP = 9,
    CANIP_FUNCTION_SUBSCRIBE = 10,
    CANIP_FUNCTION_SUBSCRIBE_RESP = 11,
    CANIP_FUNCTION_UPDATE = 13,
    CANIP_FUNCTION_UNSUBSCRIBE = 14,
    CANIP_FUNCTION_UNSUBSCRIBE_RESP = 15,
    CANIP_FUNCTION_READ_WITH_ARGUMENTS = 17,
};

// Message types of a CANIP header (its type byte).
enum CanIp2MessageType : uint8_t {
    CANIP_MESSAGE_DATAPOINT = 0,
    CANIP_MESSAGE_AUTHENTICATION = 1,
};

// Both travel as one byte each.
QDataStream &operator<<(QDataStream &stream, CanIp2Function function);
QDataStream &operator>>(QDataStream &stream, CanIp2Function &function);
QDataStream &operator<<(QDataStream &stream, CanIp2MessageType type);
QDataStream &operator>>(QDataStream &stream, CanIp2MessageType &type);
