/*
 * The constructor binds a Unix datagram socket and opens a stop pipe. It starts the serve() thread
 * only when both succeed. serve() polls the socket and the pipe, records each request and either
 * answers it or queues it while replies are held. answer() sends the optional event and then the
 * reply back to the sender's address. The destructor wakes the thread through the pipe, joins it,
 * closes the descriptors and removes the file. m_mutex guards all state shared with the test
 * thread, and answer() runs only with it held, from serve() or release().
 */
#include "fakesupplicant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

FakeSupplicant::FakeSupplicant(const QString &socketFile)
    : m_file(socketFile)
{
    // The parent directory is created and any leftover file removed, because bind fails when the
    // path already exists.
    QDir().mkpath(QFileInfo(socketFile).absolutePath());
    QFile::remove(socketFile);
    const QByteArray path = QFile::encodeName(socketFile);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path must leave room for a terminating zero, which the zeroed sun_path supplies. A path
    // that is too long, or a failed pipe, leaves m_fd at -1, so isListening() is false and no
    // thread runs.
    if (path.size() >= int(sizeof(address.sun_path)) || ::pipe(m_stopPipe) != 0)
        return;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // SOCK_CLOEXEC keeps the socket out of any child process the test starts.
    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd >= 0)
        m_thread = std::thread([this] { serve(); });
}

FakeSupplicant::~FakeSupplicant()
{
    if (m_thread.joinable()) {
        // One byte on the pipe makes poll() report the pipe readable, which ends the serve() loop.
        const char stop = 1;
        (void)!::write(m_stopPipe[1], &stop, 1);
        m_thread.join();
    }
    // Descriptors still at -1, from a failed socket or pipe, are skipped.
    for (int fd : {m_fd, m_stopPipe[0], m_stopPipe[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
    QFile::remove(m_file);
}

void FakeSupplicant::setReply(const QByteArray &request, const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.insert(request, reply);
}

void FakeSupplicant::setEventBeforeReplies(const QByteArray &event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_event = event;
}

void FakeSupplicant::holdReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holding = true;
}

void FakeSupplicant::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holding = false;
    for (const Pending &pending : qAsConst(m_held))
        answer(pending);
    m_held.clear();
}

QList<QByteArray> FakeSupplicant::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void FakeSupplicant::serve()
{
    pollfd waiting[2] = {{m_fd, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
    // The loop ends when the stop pipe is readable, even if a datagram is also waiting, or when
    // poll() fails.
    while (::poll(waiting, 2, -1) >= 0 && !(waiting[1].revents & POLLIN)) {
        if (!(waiting[0].revents & POLLIN))
            continue;
        char buffer[4096];
        sockaddr_un from {};
        socklen_t fromLength = sizeof(from);
        // A datagram longer than the 4096-byte buffer is cut to that length.
        const ssize_t received =
            ::recvfrom(m_fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (received < 0)
            continue;
        // The sender's address is kept as raw bytes with its length, so the answer can go back to
        // the client's own bound socket.
        const Pending pending{QByteArray(buffer, int(received)),
                              QByteArray(reinterpret_cast<const char *>(&from), int(fromLength))};
        // The lock is taken only after receiving, so setReply() and the other setters never wait
        // on a blocked poll().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.append(pending.request);
        if (m_holding)
            m_held.append(pending);
        else
            answer(pending);
    }
}

// With the lock held.
void FakeSupplicant::answer(const Pending &pending)
{
    const auto send = [&](const QByteArray &bytes) {
        ::sendto(m_fd, bytes.constData(), size_t(bytes.size()), 0,
                 reinterpret_cast<const sockaddr *>(pending.address.constData()), socklen_t(pending.address.size()));
    };
    // The event goes out as a datagram of its own, before the reply.
    if (!m_event.isEmpty())
        send(m_event);
    // Requests match only byte for byte against the whole datagram, trailing newline included.
    send(m_replies.value(pending.request, QByteArrayLiteral("UNKNOWN COMMAND\n")));
}
