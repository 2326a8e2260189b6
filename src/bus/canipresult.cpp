/*
 * Builds CANIPResult values from a parsed reply header plus its data, from a named failure, or
 * from raw reply bytes whose header is parsed first. A header that fails to parse becomes an error
 * result, not an exception.
 */
#include "bus/canipresult.h"

#include "bus/canipheadererror.h"

CANIPResult CANIPResult::fromReply(const CANIPHeader &header, const QByteArray &data)
{
    CANIPResult result;
    result.header = header;
    result.data = data;
    // A read-error reply counts as an error but leaves errorName and errorMessage empty. Every
    // other function is a success, unknown ones included.
    result.isError = header.function == CANIP_FUNCTION_READ_ERROR;
    return result;
}

CANIPResult CANIPResult::fromError(const QString &name, const QString &message)
{
    return fromError(name, message, QByteArray());
}

CANIPResult CANIPResult::fromError(const QString &name, const QString &message, const QByteArray &data)
{
    CANIPResult result;
    result.data = data;
    result.isError = true;
    result.errorName = name;
    result.errorMessage = message;
    return result;
}

CANIPResult CANIPResult::fromReplyBytes(const QByteArray &reply)
{
    try {
        const CANIPHeader header(reply);
        return fromReply(header, reply.mid(header.byteSize));
    } catch (const CANIPHeaderError &error) {
        return fromError(QStringLiteral("CANIPHeaderError"), QString::fromLatin1(error.what()));
    }
}
