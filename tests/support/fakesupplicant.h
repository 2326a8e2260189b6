#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>
#include <thread>

// A stand-in for the Wi-Fi supplicant's control socket: a Unix datagram
// socket bound at a file (normally the supplicant's device path under a
// FakeDeviceRoot) that answers every request datagram with its canned reply,
// "UNKNOWN COMMAND\n" for a request without one. It answers on a thread of
// its own while it lives, and removes its socket file when it goes.
class FakeSupplicant
{
public:
    explicit FakeSupplicant(const QString &socketFile);
    ~FakeSupplicant();
    FakeSupplicant(const FakeSupplicant &) = delete;
    FakeSupplicant &operator=(const FakeSupplicant &) = delete;

    bool isListening() const { return m_fd >= 0; }

    void setReply(const QByteArray &request, const QByteArray &reply);
    // Sent before every reply, as the supplicant sends events to a monitor.
    void setEventBeforeReplies(const QByteArray &event);
    // While held, requests are taken but not answered; release() answers the
    // held ones at once, in order, and answers again from then on.
    void holdReplies();
    void release();

    // The requests taken so far, in order.
    QList<QByteArray> requests() const;

private:
    struct Pending
    {
        QByteArray request;
        QByteArray address;
    };

    void serve();
    void answer(const Pending &pending);

    QString m_file;
    int m_fd = -1;
    int m_stopPipe[2] = {-1, -1};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QMap<QByteArray, QByteArray> m_replies;
    QByteArray m_event;
    bool m_holding = false;
    QList<Pending> m_held;
    QList<QByteArray> m_requests;
};
