#pragma once

#include "bus/icanipclient.h"

class QDBusPendingCallWatcher;

// The client of the CANIP message path. In this configuration its transport
// does nothing: no message or event leaves the process and no reply comes
// back. It only serialises a message before handing it to processCANIP, so a
// transport (or a test) that replaces processCANIP sees the bytes.
class CANIPClient : public ICANIPClient
{
    Q_OBJECT
public:
    // Takes the message path's authentication from the framework credentials.
    explicit CANIPClient(QObject *parent = nullptr);

    void sendMessage(const CANIPMessage &message) override;
    void sendMessage(const CANIPMessage &message, QObject *receiver, const char *member) override;
    void processEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                      const char *member) override;
    void broadcastEvent(const QString &eventName, const QByteArray &payload, QObject *receiver,
                        const char *member) override;
    // Return at once, leaving reply as it was.
    void sendMessageBlocking(const CANIPMessage &message, QByteArray &reply) override;
    void processMessageBlocking(const CANIPMessage &message, QByteArray &reply) override;
    void processCANIP(const QByteArray &handle, int authentication, const QByteArray &payload, QObject *receiver,
                      const char *member) override;

public slots:
    void replyProcessCANIP(QDBusPendingCallWatcher *watcher);
    void replyProcessEvent(QDBusPendingCallWatcher *watcher);

private:
    int m_authentication;
};
