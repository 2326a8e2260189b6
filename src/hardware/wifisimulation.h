#pragma once

#include "hardware/wifi.h"

#include <string>

// The Wi-Fi controller of a unit without a radio: three fixed networks, and
// connections that are made at once. The first network ("Dummy network 1",
// WPA2) takes one pass phrase, which is a setting of the unit's device
// configuration; every other network takes any key.
class WifiSimulation : public Wifi
{
public:
    // The pass phrase of the device configuration ("DeviceConfig.json",
    // entry "WifiSimulationPassPhrase"), or its default.
    WifiSimulation();
    explicit WifiSimulation(std::string passPhrase);

    // "WifiSimulationPassPhrase" of the device configuration, or the default
    // when it has none.
    static std::string configuredPassPhrase();

    int initialise() override;
    Wifi_ReturnStatus listAPs(ApArray &list) override;
    // A WPA2 network with another key than the pass phrase: Failure, nothing
    // changes. Otherwise connected, with the SSID asked for, address
    // "192.168.1.123" and MAC address "FF:FF:FF:FF:FF:FF".
    Wifi_ReturnStatus connectToAP(const Wifi_ConnectParams &params, bool &connected) override;
    // Connected at once; the status stays as it was.
    Wifi_ReturnStatus connectToAPWPSPBC(const Wifi_ConnectParams &params, bool &connected) override;
    Wifi_ReturnStatus disconnectFromAP() override;
    Wifi_ReturnStatus getNetworkStatus(Wifi_NetworkStatus &status) override;

private:
    std::string m_passPhrase;
    Wifi_AP m_thirdNetwork;
    Wifi_NetworkStatus m_status;
};
