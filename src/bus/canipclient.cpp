/*
 * Implements the CANIP client, whose working step is to serialise a message with its QDataStream
 * operator. The bytes then go to processCANIP with an empty handle and the authentication read
 * once at construction.
 */
#include "bus/canipclient.h"

#include "bus/canipmessage.h"
#include "bus/frameworkcredentials.h"

#include <QDataStream>

CANIPClient::CANIPClient(QObject *parent)
    : ICANIPClient(parent)
    , m_authentication(FrameworkCredentials::messageAuthentication())
{}

void CANIPClient::sendMessage(const CANIPMessage &message)
{
    // The one-argument form asks for no reply: it passes a null receiver and an empty member name.
    sendMessage(message, nullptr, "");
}

void CANIPClient::sendMessage(const CANIPMessage &message, QObject *receiver, const char *member)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << message;
    processCANIP(QByteArray(), m_authentication, bytes, receiver, member);
}

void CANIPClient::processEvent(const QString &, const QByteArray &, QObject *, const char *)
{}

void CANIPClient::broadcastEvent(const QString &, const QByteArray &, QObject *, const char *)
{}

void CANIPClient::sendMessageBlocking(const CANIPMessage &, QByteArray &)
{}

void CANIPClient::processMessageBlocking(const CANIPMessage &, QByteArray &)
{}

void CANIPClient::processCANIP(const QByteArray &, int, const QByteArray &, QObject *, const char *)
{}

void CANIPClient::replyProcessCANIP(QDBusPendingCallWatcher *)
{}

void CANIPClient::replyProcessEvent(QDBusPendingCallWatcher *)
{}
