#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class CANIPMessage;

// The way out of the process for CANIP messages and framework events. The
// asynchronous forms hand the completion of the call, as a
// QDBusPendingCallWatcher*, to the receiver's slot named by member (Qt's
// SLOT() text); the blocking forms write the reply bytes, one serialised
// CANIPMessage, into reply.
class ICANIPClient : public QObject
{
    Q_OBJECT
public:
    explicit ICANIPClient(QObject *parent = nullptr)
        : QObject(parent)
    {}
    ~ICANIPClient() override = default;

    // No reply wanted.
    virtual void sendMessage(const CANIPMessage &message) = 0;
    virtual void sendMessage(const CANIPMessage &message, QObject *receiver, const char *member) = 0;
    virtual void processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                              const char *member) = 0;
    // An event for every plug-in that listens; no caller yet.
    virtual void broadcastEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                                const char *member) = 0;
    virtual void sendMessageBlocking(const CANIPMessage &message, QByteArray &reply) = 0;
    virtual void processMessageBlocking(const CANIPMessage &message, QByteArray &reply) = 0;
    // Serialised CANIP bytes with the caller's handle and authentication.
    virtual void processCANIP(const QByteArray &handle, int authentication, const QByteArray &payload,
                              QObject *receiver, const char *member) = 0;
};
