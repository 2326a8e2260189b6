/*
 * Reports changes in Wi-Fi connection as signals, and treats losing Wi-Fi as losing the server
 * too.
 */
#include "hardware/diagnosticinfothread.h"

#include "hardware/wifithread.h"

DiagnosticInfoThread::DiagnosticInfoThread(WatchDogMonitor *monitor)
    : WatchDogThreadHelper(monitor)
{
    // The Wi-Fi types are registered on every construction, including through the delegating
    // constructor.
    WifiThread::registerMetaTypes();
}

DiagnosticInfoThread::DiagnosticInfoThread(WifiThread *wifiThread, WatchDogMonitor *monitor)
    : DiagnosticInfoThread(monitor)
{
    m_wifiThread = wifiThread;
    if (m_wifiThread)
        connect(m_wifiThread, &WifiThread::returnGetNetworkStatus, this, &DiagnosticInfoThread::networkStatusEvent);
}

// The thread body is empty; all the work is done in networkStatusEvent.
void DiagnosticInfoThread::run()
{
}

void DiagnosticInfoThread::networkStatusEvent(Wifi_NetworkStatus networkStatus, Wifi_ReturnStatus status)
{
    const bool connected = networkStatus.Connected;
    if (connected != m_wifiConnected) {
        // If the flag changes to connected but the status is not Success, false is reported.
        if (status == WifiResult::Success && connected) {
            emit wifiConnectionStatus(true);
        } else {
            emit wifiConnectionStatus(false);
            emit serverConnectionStatus(false);
            m_serverConnected = false;
        }
    }
    // The stored flag follows the report even when the status failed.
    m_wifiConnected = connected;
}
