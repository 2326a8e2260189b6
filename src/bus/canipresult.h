#pragma once

#include "bus/canipheader.h"

#include <QByteArray>
#include <QString>

// The outcome of a request to a CANIP router that waits for its reply. A
// failed exchange, a malformed reply header and a read-error reply (function
// 2) are errors; only the first two have texts.
struct CANIPResult
{
    // All zero when the failure came before a reply header was read.
    CANIPHeader header;
    // The reply's bytes after its header.
    QByteArray data;
    bool isError = false;
    QString errorName;
    QString errorMessage;

    static CANIPResult fromReply(const CANIPHeader &header, const QByteArray &data);
    static CANIPResult fromError(const QString &name, const QString &message);
    static CANIPResult fromError(const QString &name, const QString &message, const QByteArray &data);
    // A whole reply message: its header read from the front and the rest as
    // data; a malformed header is the error "CANIPHeaderError" with the
    // codec's text.
    static CANIPResult fromReplyBytes(const QByteArray &reply);
};
