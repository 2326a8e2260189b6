#pragma once

#include "bus/canipclient.h"
#include "bus/canipmessage.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QObject>
#include <QString>

// A CANIP client that records what would leave the process instead of
// dropping it. Messages still go through the real client's serialisation on
// their way to processCANIP. Blocking calls answer with blockingReply.
class FakeCANIPClient : public CANIPClient
{
    Q_OBJECT
public:
    struct Call
    {
        QByteArray handle;
        int authentication = -1;
        QByteArray payload;
        QObject *receiver = nullptr;
        QByteArray member;
    };
    struct Event
    {
        QString name;
        QByteArray payload;
        QObject *receiver = nullptr;
        QByteArray member;
    };

    explicit FakeCANIPClient(QObject *parent = nullptr)
        : CANIPClient(parent)
    {}

    void processCANIP(const QByteArray &handle, int authentication, const QByteArray &payload, QObject *receiver,
                      const char *member) override;
    void processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                      const char *member) override;
    void sendMessageBlocking(const CANIPMessage &message, QByteArray &reply) override;
    void processMessageBlocking(const CANIPMessage &message, QByteArray &reply) override;

    // The payloads sent so far, and forgets them.
    QList<QByteArray> takeSent();

    QList<Call> calls;
    QList<Event> events;
    // Serialised messages of the blocking calls, in order.
    QList<QByteArray> blockingSent;
    // What a blocking call writes into its reply; left alone while null.
    QByteArray blockingReply;
};

// A message read back from its bytes.
inline CANIPMessage parsed(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    CANIPMessage message;
    stream >> message;
    return message;
}
