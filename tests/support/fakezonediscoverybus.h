/*
 * Turns each subscribe, unsubscribe, write and event request into one line of text in calls.
 * Indices are written in lowercase hex without padding. readText() answers from texts, keyed by
 * key(), and records only its misses. connectStringConversions() just stores the receiver and
 * member so the test can call them itself. Tests drain the record with takeCalls().
 */
#pragma once

#include "system/izonediscoverybus.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The zone discovery's CANIP path for tests: every request recorded as one
// line of text ("periodic 1 255 0x5432 1 20 5", "onChange 1 255 0x5432 1 20",
// "unsubscribe 255 0x5432 1 20", "write 3 0x3464 1 20 305419896",
// "event ZUV.GETCURRENTNODEID"); text reads answer from texts (a missing
// address fails and is recorded as "read 3 0x3410 1").
class FakeZoneDiscoveryBus : public IZoneDiscoveryBus
{
public:
    // Packs node into the top 8 bits, index into the middle 16 and subIdx into the low 8. For
    // example, node 3, index 0x3410 and sub 1 give 0x03341001.
    static quint32 key(quint8 node, quint16 index, quint8 subIdx) { return quint32(node) << 24 | index << 8 | subIdx; }

    void subscribePeriodic(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx, quint8 qos,
                           quint32 period) override
    {
        // The conversion is written as its integer value.
        calls << QStringLiteral("periodic %1 %2 0x%3 %4 %5 %6")
                     .arg(int(conversion))
                     .arg(node)
                     .arg(index, 0, 16)
                     .arg(subIdx)
                     .arg(qos)
                     .arg(period);
    }
    void subscribeOnChange(ConversionEnumType conversion, quint8 node, quint16 index, quint8 subIdx,
                           quint8 qos) override
    {
        calls << QStringLiteral("onChange %1 %2 0x%3 %4 %5")
                     .arg(int(conversion))
                     .arg(node)
                     .arg(index, 0, 16)
                     .arg(subIdx)
                     .arg(qos);
    }
    void unsubscribe(quint8 node, quint16 index, quint8 subIdx, quint8 qos) override
    {
        calls << QStringLiteral("unsubscribe %1 0x%2 %3 %4").arg(node).arg(index, 0, 16).arg(subIdx).arg(qos);
    }
    void writeZoneLinkedRoomUnit(quint8 node, quint16 index, quint8 subIdx, quint8 qos, quint32 value) override
    {
        calls << QStringLiteral("write %1 0x%2 %3 %4 %5").arg(node).arg(index, 0, 16).arg(subIdx).arg(qos).arg(value);
    }
    // On a miss, text is left untouched and false is returned.
    bool readText(quint8 node, quint16 index, quint8 subIdx, QString &text) override
    {
        const auto found = texts.constFind(key(node, index, subIdx));
        if (found == texts.constEnd()) {
            calls << QStringLiteral("read %1 0x%2 %3").arg(node).arg(index, 0, 16).arg(subIdx);
            return false;
        }
        text = found.value();
        return true;
    }
    void connectStringConversions(QObject *receiver, const char *member) override
    {
        stringReceiver = receiver;
        stringMember = member;
    }
    // Only the event name is recorded. The payload, receiver and member are ignored.
    void processEvent(const QString &eventName, const QByteArray &, QObject *, const char *) override
    {
        calls << QStringLiteral("event ") + eventName;
    }

    // Returns the lines recorded so far and empties calls, so each check sees only the newest
    // requests.
    QStringList takeCalls()
    {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }

    QStringList calls;
    // Answers of readText by key().
    QMap<quint32, QString> texts;
    QObject *stringReceiver = nullptr;
    QByteArray stringMember;
};
