/*
 * Stands in for the conversion manager by turning each handler call into one text line appended to
 * calls, which a test compares as strings and drains with takeCalls.
 */
#pragma once

#include "bus/icanipmanager.h"

#include <QObject>
#include <QStringList>

// The conversion manager as the message handler sees it: every call recorded
// as one line of text, e.g. "value 13 13 0x573c 0 aabb".
class FakeCANIPManager : public QObject, public ICANIPManager
{
    Q_OBJECT
public:
    explicit FakeCANIPManager(QObject *parent = nullptr)
        : QObject(parent)
    {}

    void canIpMessageHandler(ConversionEnumType conversion, quint8 nodeId, quint16 index, quint8 subIdx,
                             const QByteArray &payload) override
    {
        // The conversion is printed as its integer, the index in lower-case hex without padding
        // and the payload as lower-case hex without separators. Conversion 13, node 13, index
        // 0x573C, sub-index 0 and payload AA BB give "value 13 13 0x573c 0 aabb".
        calls << QStringLiteral("value %1 %2 0x%3 %4 %5")
                     .arg(int(conversion))
                     .arg(nodeId)
                     .arg(index, 0, 16)
                     .arg(subIdx)
                     .arg(QString::fromLatin1(payload.toHex()));
    }
    void canIpMessageHandlerHandleGetListItem(CanIp2Function function, quint8 nodeId, quint16 index, quint8 subIdx,
                                              const QByteArray &payload) override
    {
        // Same layout as a value line, with the function's integer in place of the conversion.
        calls << QStringLiteral("item %1 %2 0x%3 %4 %5")
                     .arg(int(function))
                     .arg(nodeId)
                     .arg(index, 0, 16)
                     .arg(subIdx)
                     .arg(QString::fromLatin1(payload.toHex()));
    }
    // Has no arguments, so it is recorded as the bare word.
    void canIpMessageHandlerCompletedGetListItem() override { calls << QStringLiteral("completed"); }
    void canIpErrorHandler(quint16 index, quint8 subIdx) override
    {
        calls << QStringLiteral("error 0x%1 %2").arg(index, 0, 16).arg(subIdx);
    }

    // Copies and then clears, so a second call returns an empty list until new calls come in.
    QStringList takeCalls()
    {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }

    QStringList calls;
};
