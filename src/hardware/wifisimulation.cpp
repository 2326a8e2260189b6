/*
 * Simulates a controller from fixed access point records and a status record that connecting and
 * disconnecting change only in memory; the pass phrase comes from the device configuration unless
 * a constructor is given one.
 */
#include "hardware/wifisimulation.h"

#include "foundation/jsonsettingsstore.h"

#include <utility>

namespace {

const char kPassPhraseEntry[] = "WifiSimulationPassPhrase";
// Used when the device configuration names none.
const char kDefaultPassPhrase[] = "x";

Wifi_AP network(const char *bssid, const char *ssid, int32_t channel, int32_t rssi, WifiSecurity security)
{
    Wifi_AP ap;
    ap.BSSID = bssid;
    ap.SSID = ssid;
    ap.Channel = channel;
    ap.RSSI = rssi;
    ap.Sec = security;
    return ap;
}

} // namespace

WifiSimulation::WifiSimulation()
    : WifiSimulation(configuredPassPhrase())
{
}

WifiSimulation::WifiSimulation(std::string passPhrase)
    : m_passPhrase(std::move(passPhrase))
{
}

std::string WifiSimulation::configuredPassPhrase()
{
    const QString configured =
        JsonSettingsStore().read(QStringLiteral("DeviceConfig"), QLatin1String(kPassPhraseEntry));
    // An absent or empty entry gives the built-in default.
    return configured.isEmpty() ? std::string(kDefaultPassPhrase) : configured.toStdString();
}

int WifiSimulation::initialise()
{
    // Before initialise the third network is an empty record, which listAPs would still append.
    m_thirdNetwork = network("ff:de:cd:f4:20:00", "Dummy network 3", 2436, -75, WifiSecurityType::Open);
    m_status.Connected = false;
    m_status.AccessPoint.BSSID.clear();
    m_status.AccessPoint.SSID.clear();
    return 0;
}

Wifi_ReturnStatus WifiSimulation::listAPs(ApArray &list)
{
    list.push_back(network("00:aa:cc:ff:d8:8d", "Dummy network 1", 2437, -75, WifiSecurityType::WPA2PSK));
    list.push_back(network("ff:ba:cd:f4:20:00", "Dummy network 2", 2436, -70, WifiSecurityType::Open));
    list.push_back(m_thirdNetwork);
    return WifiResult::Success;
}

Wifi_ReturnStatus WifiSimulation::connectToAP(const Wifi_ConnectParams &params, bool &connected)
{
    // The key is checked only when WPA2PSK security is asked for, whatever the SSID; every other
    // security connects with any key.
    if (params.Sec == WifiSecurityType::WPA2PSK && params.Key != m_passPhrase)
        return WifiResult::Failure;
    connected = true;
    m_status.Connected = true;
    // The BSSID is not set, so the status names the SSID alone.
    m_status.AccessPoint.SSID = params.SSID;
    m_status.IPConfig.address = "192.168.1.123";
    m_status.MACAddress = "FF:FF:FF:FF:FF:FF";
    return WifiResult::Success;
}

Wifi_ReturnStatus WifiSimulation::connectToAPWPSPBC(const Wifi_ConnectParams &, bool &connected)
{
    connected = true;
    return WifiResult::Success;
}

Wifi_ReturnStatus WifiSimulation::disconnectFromAP()
{
    // The BSSID is left as it was; only initialise clears it.
    m_status.Connected = false;
    m_status.IPConfig.address.clear();
    m_status.MACAddress.clear();
    m_status.AccessPoint.SSID.clear();
    return WifiResult::Success;
}

Wifi_ReturnStatus WifiSimulation::getNetworkStatus(Wifi_NetworkStatus &status)
{
    // The whole record is copied over the caller's, so fields this simulation never sets come back
    // empty.
    status = m_status;
    return WifiResult::Success;
}
