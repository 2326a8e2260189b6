#pragma once

#include "hardware/watchdogthreadhelper.h"
#include "hardware/wifitypes.h"

#include <QMetaType>

#include <deque>
#include <memory>
#include <mutex>
#include <string>

class Wifi;

Q_DECLARE_METATYPE(ApArray)
Q_DECLARE_METATYPE(Wifi_NetworkStatus)

// Keeps the Wi-Fi work off the GUI thread. Callers queue commands through the
// exe… slots from any thread; the thread runs one command per pass of its
// loop (every 10 ms) on its controller, in the order they were queued, and
// reports each result by its signal. While no command comes it fetches the
// network status every 1001 passes (about every 10 s) and reports it through
// returnGetNetworkStatus, so a listener learns of a lost or regained link.
//
// A watched device thread: the owner creates it with the watchdog monitor,
// connects to its signals, starts it, and stops it with RequestToStopThread
// before deleting it. Commands still queued then are never run.
class WifiThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    // With the simulated controller, as this unit has no Wi-Fi hardware.
    explicit WifiThread(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks());
    // With the given controller (the supplicant's on a unit that has one).
    WifiThread(WatchDogMonitor *monitor, std::unique_ptr<Wifi> controller,
               const DeviceClocks &clocks = DeviceClocks());
    ~WifiThread() override;

    enum Action {
        NoAction = 0,
        ListAPs = 1,
        GetNetworkStatus = 2,
        PingIP = 3,
        ConnectToAP = 4,
        ConnectToAPWPSPBC = 5,
        DisconnectFromAP = 6,
        EnterPowerSave = 7,
        ExitPowerSave = 8,
    };

    // Makes the signals' argument types known for queued connections; the
    // constructors call it.
    static void registerMetaTypes();

    // One pass of the loop: the heartbeat, the current command, the choice of
    // the next one. run() makes one every 10 ms.
    void RunPass();

    // The last access point of the list named ssid (byte for byte), or a new
    // record.
    static Wifi_AP findAP(const ApArray &list, const std::string &ssid);
    static Wifi_AP findAndroidAP(const ApArray &list);

public slots:
    void exeListAPs();
    // The parameters in their text form: SSID, line feed, security, line
    // feed, key.
    void exeConnectToAP(std::string name);
    void exeConnectToAPWPSPBC(std::string name);
    void exeDisconnectFromAP();
    void exeGetNetworkStatus();
    void exeEnterPowerSave();
    void exeExitPowerSave();
    // At once, on the caller's thread; not queued.
    void setAllowWPSConnect(bool allow);

signals:
    void returnAPs(ApArray aplist, Wifi_ReturnStatus status);
    void ReturnWifiStatus(bool WifiConnected, Wifi_ReturnStatus status);
    void returnDisconnectStatus(Wifi_ReturnStatus status);
    void returnGetNetworkStatus(Wifi_NetworkStatus networkStatus, Wifi_ReturnStatus status);
    void returnEnterPowerSave(Wifi_ReturnStatus status);
    void returnExitPowerSave(Wifi_ReturnStatus status);

protected:
    void run() override;

private:
    struct Command
    {
        int action;
        std::string parameters;
    };

    void queueAction(int action, const std::string &parameters);
    void nextAction();
    void runCurrentAction();

    void listAPsAction();
    void getNetworkStatusAction();
    void connectToAPAction();
    void connectToAPWPSPBCAction();
    void disconnectFromAPAction();
    void enterPowerSaveAction();
    void exitPowerSaveAction();
    // Reads the current parameter text, complaining when it is not of the
    // text form.
    Wifi_ConnectParams currentParameters() const;
    // The current parameter text as far as it may be logged: the SSID alone.
    std::string loggableParameters() const;

    int m_currentAction = NoAction;
    int m_idlePasses = 0;
    std::deque<Command> m_queue;
    ApArray m_accessPoints;
    std::string m_currentParameters;
    std::unique_ptr<Wifi> m_controller;
    std::mutex m_queueMutex;
};
