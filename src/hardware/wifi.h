#pragma once

#include "hardware/wifitypes.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

// A controller's connection with its back end: one request text in, one reply
// text out (the Wi-Fi supplicant's control interface, for one).
class WifiControlConnection
{
public:
    virtual ~WifiControlConnection() = default;

    // Sends the request and waits for its reply, of which it writes at most
    // capacity bytes into reply. The count written, or -1 when no reply came.
    virtual long request(const std::string &command, char *reply, std::size_t capacity) = 0;
};

// A Wi-Fi controller. The Wi-Fi thread owns one and calls it from its own
// thread only, one operation at a time (setAllowWPSConnect excepted).
class Wifi
{
public:
    Wifi();
    virtual ~Wifi();

    Wifi(const Wifi &) = delete;
    Wifi &operator=(const Wifi &) = delete;

    // Prepares the controller, once, right after construction; -1 means it
    // cannot be used, any other value that it can.
    virtual int initialise() = 0;
    // Appends the access points the controller sees; never clears the list.
    virtual Wifi_ReturnStatus listAPs(ApArray &list) = 0;
    // Sets connected to true when the link is made and leaves it otherwise.
    virtual Wifi_ReturnStatus connectToAP(const Wifi_ConnectParams &params, bool &connected) = 0;
    // The same with the push-button (WPS) method.
    virtual Wifi_ReturnStatus connectToAPWPSPBC(const Wifi_ConnectParams &params, bool &connected) = 0;
    virtual Wifi_ReturnStatus disconnectFromAP() = 0;
    // Without an address or a net mask: InvalidParameters, nothing changes.
    // Otherwise the configuration is stored and replaces the defaults.
    virtual Wifi_ReturnStatus setConnectionParameters(const Wifi_IPConfig &config);
    // Back to the defaults; the stored configuration stays.
    virtual Wifi_ReturnStatus useDefaultParameters();
    // Fills the status record (the caller passes a new one).
    virtual Wifi_ReturnStatus getNetworkStatus(Wifi_NetworkStatus &status) = 0;
    virtual Wifi_ReturnStatus enterPowerSave();
    virtual Wifi_ReturnStatus exitPowerSave();
    virtual void setAllowWPSConnect(bool allow);

    bool usesDefaultParameters() const { return m_defaultParameters; }
    const Wifi_IPConfig &connectionParameters() const { return m_connectionParameters; }
    bool allowsWPSConnect() const { return m_allowWPSConnect; }

protected:
    // The connection with the back end; null while there is none.
    std::unique_ptr<WifiControlConnection> m_control;

private:
    bool m_defaultParameters = true;
    Wifi_IPConfig m_connectionParameters;
    // Written from the caller's thread; nothing reads it but the accessor.
    std::atomic<bool> m_allowWPSConnect{false};
};
