#pragma once

#include "hardware/watchdogthreadhelper.h"
#include "hardware/wifitypes.h"

class WifiThread;

// Turns the Wi-Fi thread's network status reports into two yes-or-no
// signals: whether the unit is connected to a Wi-Fi network, and (only ever
// as lost) whether it is connected to the server. Only a change of the
// connected flag is announced. Its work happens in its slot, on the thread
// the object lives on (normally the GUI thread); its thread body is empty.
class DiagnosticInfoThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    explicit DiagnosticInfoThread(WatchDogMonitor *monitor);
    // Follows the reports of the Wi-Fi thread (not owned).
    DiagnosticInfoThread(WifiThread *wifiThread, WatchDogMonitor *monitor);

public slots:
    void networkStatusEvent(Wifi_NetworkStatus networkStatus, Wifi_ReturnStatus status);

signals:
    void serverConnectionStatus(bool connected);
    void wifiConnectionStatus(bool connected);

protected:
    void run() override;

private:
    bool m_serverConnected = false;
    bool m_wifiConnected = false;
    WifiThread *m_wifiThread = nullptr;
};
