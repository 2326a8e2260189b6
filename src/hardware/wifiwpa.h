#pragma once

#include "hardware/wifi.h"

#include <string>

// The Wi-Fi controller of a unit whose Wi-Fi interface the Wi-Fi supplicant
// runs: it reads the visible access points and the network status from the
// supplicant's control interface. It does not connect: both connect
// operations answer NotAvailable. Without a supplicant every operation that
// needs it answers Failure, and tries to reach it again next time.
class WifiWpa : public Wifi
{
public:
    // The supplicant's control socket (a device path) and how long a reply
    // is waited for.
    explicit WifiWpa(std::string controlPath = WpaControlSocketPath(), int replyTimeoutMs = 1000);
    ~WifiWpa() override;

    static std::string WpaControlSocketPath();

    // Opens the control connection; false, with a warning, when it cannot.
    bool openControl();

    // Opens the control connection; usable (0) even when that failed.
    int initialise() override;
    Wifi_ReturnStatus listAPs(ApArray &list) override;
    Wifi_ReturnStatus connectToAP(const Wifi_ConnectParams &params, bool &connected) override;
    Wifi_ReturnStatus connectToAPWPSPBC(const Wifi_ConnectParams &params, bool &connected) override;
    // Success when the control connection is (or could be) open; nothing is
    // sent.
    Wifi_ReturnStatus disconnectFromAP() override;
    Wifi_ReturnStatus getNetworkStatus(Wifi_NetworkStatus &status) override;

private:
    // Every reply goes into a buffer of this size, zeroed first; the reply is
    // its text up to the first zero byte.
    static const std::size_t ReplyBufferSize = 2048;

    // The reply text; empty when no reply came.
    std::string request(const char *command);
    // Opens the control connection when it is not open; false when it cannot.
    bool connectionReady();

    std::string m_controlPath;
    int m_replyTimeoutMs;
};
