#pragma once

#include "hardware/wifi.h"

#include <memory>
#include <string>

// The control connection of the Wi-Fi supplicant: a Unix datagram socket
// connected to the supplicant's control socket. Each request is one datagram
// and its reply the next datagram that is not an event message ("<" first).
// The socket is connected, so only the supplicant can reach it; its own
// address is one the kernel picks, so nothing is left behind in the file
// system.
class WpaControlSocket : public WifiControlConnection
{
public:
    // The supplicant's control socket of the unit's Wi-Fi interface.
    static const char DefaultDevicePath[];

    // Connects to the control socket at the device path (resolved under the
    // device root); null when there is none or it cannot be reached. A reply
    // is waited for at most the milliseconds given.
    static std::unique_ptr<WpaControlSocket> open(const std::string &devicePath, int replyTimeoutMs);
    ~WpaControlSocket() override;

    WpaControlSocket(const WpaControlSocket &) = delete;
    WpaControlSocket &operator=(const WpaControlSocket &) = delete;

    // A reply that came after its request timed out is dropped first, so that
    // it is never taken for the reply of this one.
    long request(const std::string &command, char *reply, std::size_t capacity) override;

private:
    WpaControlSocket(int fd, int replyTimeoutMs);

    void dropPendingDatagrams();

    int m_fd;
    int m_replyTimeoutMs;
};
