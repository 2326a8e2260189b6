/*
 * Keeps the base controller's IP configuration choice and WPS flag; the power-save calls succeed
 * without doing anything for controllers that do not override them.
 */
#include "hardware/wifi.h"

Wifi::Wifi() = default;

Wifi::~Wifi() = default;

Wifi_ReturnStatus Wifi::setConnectionParameters(const Wifi_IPConfig &config)
{
    if (config.address.empty() || config.netmask.empty())
        return WifiResult::InvalidParameters;
    // Only a configuration that passed the check clears the defaults flag.
    m_defaultParameters = false;
    m_connectionParameters = config;
    return WifiResult::Success;
}

Wifi_ReturnStatus Wifi::useDefaultParameters()
{
    m_defaultParameters = true;
    return WifiResult::Success;
}

Wifi_ReturnStatus Wifi::enterPowerSave()
{
    return WifiResult::Success;
}

Wifi_ReturnStatus Wifi::exitPowerSave()
{
    return WifiResult::Success;
}

void Wifi::setAllowWPSConnect(bool allow)
{
    m_allowWPSConnect = allow;
}
