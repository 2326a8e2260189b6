/*
 * Talks to the supplicant over a Unix datagram socket. open resolves the device path, binds an
 * address the kernel picks and connects to the supplicant's socket. request first drops stale
 * datagrams, then sends the command and polls until a datagram that is not an event arrives or the
 * deadline passes. The object owns the descriptor, and its destructor closes it.
 */
#include "hardware/wpacontrolsocket.h"

#include "hardware/deviceroot.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

const char WpaControlSocket::DefaultDevicePath[] = "/var/run/wpa_supplicant/wlan0";

std::unique_ptr<WpaControlSocket> WpaControlSocket::open(const std::string &devicePath, int replyTimeoutMs)
{
    const std::string path = DeviceRoot::resolve(devicePath);
    sockaddr_un peer {};
    peer.sun_family = AF_UNIX;
    // sun_path must keep room for a closing zero byte, so a path as long as sun_path is refused,
    // as is an empty one.
    if (path.empty() || path.size() >= sizeof(peer.sun_path))
        return nullptr;
    std::memcpy(peer.sun_path, path.data(), path.size());

    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    // An address of the kernel's choice, in the abstract name space, so that
    // the supplicant can answer.
    sockaddr_un own {};
    own.sun_family = AF_UNIX;
    // If either bind or connect fails, the descriptor is closed before null is returned, so no
    // socket is left open.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&own), sizeof(sa_family_t)) != 0
        || ::connect(fd, reinterpret_cast<const sockaddr *>(&peer), sizeof(peer)) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<WpaControlSocket>(new WpaControlSocket(fd, replyTimeoutMs));
}

WpaControlSocket::WpaControlSocket(int fd, int replyTimeoutMs)
    : m_fd(fd)
    , m_replyTimeoutMs(replyTimeoutMs)
{
}

WpaControlSocket::~WpaControlSocket()
{
    ::close(m_fd);
}

void WpaControlSocket::dropPendingDatagrams()
{
    char scrap[1];
    // Non-blocking reads go on until the queue is empty. A one-byte buffer is enough, because recv
    // takes a whole datagram off the queue and discards the bytes that do not fit.
    while (::recv(m_fd, scrap, sizeof(scrap), MSG_DONTWAIT) >= 0) {
    }
}

long WpaControlSocket::request(const std::string &command, char *reply, std::size_t capacity)
{
    dropPendingDatagrams();
    ssize_t sent;
    do {
        // The send is retried only when a signal interrupted it; MSG_NOSIGNAL stops a closed peer
        // from raising SIGPIPE.
        sent = ::send(m_fd, command.data(), command.size(), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    // A datagram that is sent only in part counts as no reply.
    if (sent != static_cast<ssize_t>(command.size()))
        return -1;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(m_replyTimeoutMs);
    while (true) {
        // The time left is measured again on each pass, so retries never stretch the wait past the
        // deadline: with 1000 ms and an event message after 300 ms, the next poll waits about 700
        // ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return -1;
        pollfd waiting {m_fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll result of 0 means the deadline passed; a negative one is an error other than an
        // interruption.
        if (ready <= 0)
            return -1;
        // A longer datagram is cut to the capacity.
        const ssize_t received = ::recv(m_fd, reply, capacity, 0);
        if (received < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return -1;
        }
        // Event messages are not replies.
        if (received > 0 && reply[0] == '<') {
            // The buffer is cleared because the caller reads up to the first zero byte. Without
            // this, a reply shorter than the event before it would carry the event's leftover
            // bytes.
            std::memset(reply, 0, capacity);
            continue;
        }
        // An empty datagram returns 0, which the caller turns into an empty reply.
        return static_cast<long>(received);
    }
}
