/*
 * Streams the two CANIP enums as a single byte each through QDataStream. Reading accepts any byte
 * value, named or not, and casts it straight into the enum.
 */
#include "bus/canip2function.h"

QDataStream &operator<<(QDataStream &stream, CanIp2Function function)
{
    return stream << quint8(function);
}

QDataStream &operator>>(QDataStream &stream, CanIp2Function &function)
{
    quint8 byte = 0;
    stream >> byte;
    function = CanIp2Function(byte);
    return stream;
}

QDataStream &operator<<(QDataStream &stream, CanIp2MessageType type)
{
    return stream << quint8(type);
}

QDataStream &operator>>(QDataStream &stream, CanIp2MessageType &type)
{
    quint8 byte = 0;
    stream >> byte;
    type = CanIp2MessageType(byte);
    return stream;
}
