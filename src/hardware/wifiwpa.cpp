/*
 * A Wi-Fi controller over the supplicant's control connection. The socket is opened in initialise,
 * and connectionReady opens it again before any operation that needs it, if it is not open.
 * request sends one command and turns the reply into text, and WpaReplies parses that text into
 * the access point list or the network status.
 */
#include "hardware/wifiwpa.h"

#include "foundation/logger.h"
#include "hardware/wpacontrolsocket.h"
#include "hardware/wpareplies.h"

#include <utility>

namespace {

const char kScanResults[] = "SCAN_RESULTS";
const char kStatus[] = "STATUS";
// The first network of the supplicant's configuration is the unit's.
const char kConfiguredSsid[] = "GET_NETWORK 0 ssid";

} // namespace

WifiWpa::WifiWpa(std::string controlPath, int replyTimeoutMs)
    : m_controlPath(std::move(controlPath))
    , m_replyTimeoutMs(replyTimeoutMs)
{
}

WifiWpa::~WifiWpa() = default;

std::string WifiWpa::WpaControlSocketPath()
{
    return WpaControlSocket::DefaultDevicePath;
}

bool WifiWpa::openControl()
{
    m_control = WpaControlSocket::open(m_controlPath, m_replyTimeoutMs);
    if (!m_control) {
        LOGF(LogLevel::Warning, "wpa_ctrl_open failed");
        return false;
    }
    return true;
}

bool WifiWpa::connectionReady()
{
    // Once the connection is open it is kept, even when later requests get no reply; only a failed
    // open is retried on the next call.
    return m_control || openControl();
}

std::string WifiWpa::request(const char *command)
{
    char buffer[ReplyBufferSize] = {};
    // The last byte stays zero, so the text always ends inside the buffer.
    if (m_control->request(command, buffer, ReplyBufferSize - 1) < 0) {
        LOGF(LogLevel::Warning, "No reply from the Wi-Fi supplicant to %s", command);
        // The parsers then see an empty reply: listAPs adds no networks, and getNetworkStatus
        // finds no state line and answers Failure.
        return std::string();
    }
    return std::string(buffer);
}

int WifiWpa::initialise()
{
    openControl();
    return 0;
}

Wifi_ReturnStatus WifiWpa::listAPs(ApArray &list)
{
    if (!connectionReady())
        return WifiResult::Failure;
    // The list is appended to, not cleared, and the answer is Success even when no reply came.
    WpaReplies::parseScanResults(request(kScanResults), list);
    return WifiResult::Success;
}

Wifi_ReturnStatus WifiWpa::connectToAP(const Wifi_ConnectParams &, bool &)
{
    return WifiResult::NotAvailable;
}

Wifi_ReturnStatus WifiWpa::connectToAPWPSPBC(const Wifi_ConnectParams &, bool &)
{
    return WifiResult::NotAvailable;
}

Wifi_ReturnStatus WifiWpa::disconnectFromAP()
{
    return connectionReady() ? WifiResult::Success : WifiResult::Failure;
}

Wifi_ReturnStatus WifiWpa::getNetworkStatus(Wifi_NetworkStatus &status)
{
    if (!connectionReady())
        return WifiResult::Failure;
    if (!WpaReplies::parseStatus(request(kStatus), status))
        return WifiResult::Failure;
    // parseStatus leaves the SSID empty unless the state is COMPLETED, so a unit that is not
    // connected reports the name of its first configured network.
    if (status.AccessPoint.SSID.empty())
        status.AccessPoint.SSID = WpaReplies::parseConfiguredSsid(request(kConfiguredSsid));
    return WifiResult::Success;
}
