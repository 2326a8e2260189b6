/*
 * Implements the router's slots over StandInService::take, which gets each method name and its
 * arguments as text, with byte arrays converted through hex. Only ProcessCANIP and
 * IsCANIPAvailable do more on Answer::Normal: the first answers from answerCanip, and the second
 * checks that the payload parses as a CANIP header.
 */
#include "routerstandin.h"

#include "bus/canipheader.h"
#include "bus/canipheadererror.h"

void RouterStandIn::DeliverCANIP(const QString &PluginName, const QByteArray &Handle, const QByteArray &Payload)
{
    take(QStringLiteral("DeliverCANIP"), {PluginName, hex(Handle), hex(Payload)});
}

void RouterStandIn::BroadcastEvent(const QString &EventName, const QByteArray &Payload)
{
    take(QStringLiteral("BroadcastEvent"), {EventName, hex(Payload)});
}

QByteArray RouterStandIn::ProcessCANIP(const QByteArray &Handle, int Authentication, const QByteArray &Payload)
{
    QByteArray bytes;
    // Answer::Answered returns an empty array, and Bytes returns what take wrote into bytes.
    switch (take(QStringLiteral("ProcessCANIP"), {hex(Handle), QString::number(Authentication), hex(Payload)},
                 &bytes)) {
    case Answer::Answered:
        return QByteArray();
    case Answer::Bytes:
        return bytes;
    case Answer::Normal:
        break;
    }
    // A malformed payload throws CANIPHeaderError from answerCanip, and this slot does not catch
    // it.
    return answerCanip(Payload);
}

bool RouterStandIn::IsCANIPAvailable(const QByteArray &Payload)
{
    if (take(QStringLiteral("IsCANIPAvailable"), {hex(Payload)}) != Answer::Normal)
        return false;
    try {
        // Only whether the header parses counts; its fields are not checked.
        CANIPHeader header(Payload);
        return true;
    } catch (const CANIPHeaderError &) {
        return false;
    }
}

QByteArray RouterStandIn::ProcessEvent(const QString &EventName, const QByteArray &Payload)
{
    QByteArray bytes;
    take(QStringLiteral("ProcessEvent"), {EventName, hex(Payload)}, &bytes);
    return bytes;
}

bool RouterStandIn::IsEventAvailable(const QString &EventName)
{
    // True only when no fault is switched on for this method.
    return take(QStringLiteral("IsEventAvailable"), {EventName}) == Answer::Normal;
}
