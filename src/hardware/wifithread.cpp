/*
 * Runs Wi-Fi commands on the thread's own loop: any thread appends a command to a mutex-guarded
 * queue, each 10 ms pass runs the current command on the controller and then takes the next one
 * from the queue, and results go back through signals. The current command, its parameters and the
 * idle count are touched only by the loop; the queue is the shared state, besides the controller's
 * WPS flag. When the queue stays empty, the loop schedules a status fetch on its own.
 */
#include "hardware/wifithread.h"

#include "foundation/logger.h"
#include "hardware/wifi.h"
#include "hardware/wifisimulation.h"

#include <cstdio>
#include <utility>

namespace {

const unsigned int kPassMs = 10;
// Idle passes after which the status is fetched (in the pass after).
const int kIdlePassesBeforeStatus = 999;

std::unique_ptr<Wifi> simulatedController()
{
    LOGF(LogLevel::Warning, "Real Hardware for the Wifi is not enabled");
    return std::make_unique<WifiSimulation>();
}

} // namespace

WifiThread::WifiThread(WatchDogMonitor *monitor, const DeviceClocks &clocks)
    : WifiThread(monitor, simulatedController(), clocks)
{
}

WifiThread::WifiThread(WatchDogMonitor *monitor, std::unique_ptr<Wifi> controller, const DeviceClocks &clocks)
    : WatchDogThreadHelper(monitor, clocks)
    , m_controller(std::move(controller))
{
    registerMetaTypes();
    // A missing controller, or one whose initialise reports NotAvailable, leaves the thread
    // uninitialised, so run() neither registers nor loops.
    if (m_controller && m_controller->initialise() != WifiResult::NotAvailable)
        setInitialised(true);
    else
        LOGF(LogLevel::Error, "Failed to initialise the Wifi controller");
}

WifiThread::~WifiThread() = default;

void WifiThread::registerMetaTypes()
{
    qRegisterMetaType<ApArray>("ApArray");
    qRegisterMetaType<Wifi_NetworkStatus>("Wifi_NetworkStatus");
    qRegisterMetaType<Wifi_ReturnStatus>("Wifi_ReturnStatus");
}

void WifiThread::run()
{
    const std::string name = ThreadNameOf(Q_FUNC_INFO);
    ThreadStart(name);
    while (isInitialised() && !isStopRequested()) {
        RunPass();
        sleepMs(kPassMs);
    }
    ThreadEnd(name);
}

void WifiThread::RunPass()
{
    // A command queued during pass N is taken at the end of pass N and runs in pass N+1; the
    // heartbeat precedes it in every pass.
    WatchDogPeriodicHeartbeat();
    runCurrentAction();
    nextAction();
}

void WifiThread::runCurrentAction()
{
    if (!m_controller)
        return;
    switch (m_currentAction) {
    case ListAPs: listAPsAction(); break;
    case GetNetworkStatus: getNetworkStatusAction(); break;
    case ConnectToAP: connectToAPAction(); break;
    case ConnectToAPWPSPBC: connectToAPWPSPBCAction(); break;
    case DisconnectFromAP: disconnectFromAPAction(); break;
    case EnterPowerSave: enterPowerSaveAction(); break;
    case ExitPowerSave: exitPowerSaveAction(); break;
    // NoAction and PingIP run nothing.
    default: break;
    }
}

void WifiThread::queueAction(int action, const std::string &parameters)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Called from any thread through the exe slots; the parameters are copied into the queue.
    m_queue.push_back(Command{action, parameters});
}

void WifiThread::nextAction()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (!m_queue.empty()) {
        // Queued commands run back to back, one per pass, and leave the idle count as it was.
        m_currentAction = m_queue.front().action;
        m_currentParameters = std::move(m_queue.front().parameters);
        m_queue.pop_front();
    } else if (m_currentAction != NoAction) {
        m_currentAction = NoAction;
        m_idlePasses = 0;
    } else if (++m_idlePasses > kIdlePassesBeforeStatus) {
        m_currentAction = GetNetworkStatus;
    }
}

void WifiThread::exeListAPs()
{
    queueAction(ListAPs, std::string());
}

void WifiThread::exeConnectToAP(std::string name)
{
    queueAction(ConnectToAP, name);
}

void WifiThread::exeConnectToAPWPSPBC(std::string name)
{
    queueAction(ConnectToAPWPSPBC, name);
}

void WifiThread::exeDisconnectFromAP()
{
    queueAction(DisconnectFromAP, std::string());
}

void WifiThread::exeGetNetworkStatus()
{
    queueAction(GetNetworkStatus, std::string());
}

void WifiThread::exeEnterPowerSave()
{
    queueAction(EnterPowerSave, std::string());
}

void WifiThread::exeExitPowerSave()
{
    queueAction(ExitPowerSave, std::string());
}

void WifiThread::setAllowWPSConnect(bool allow)
{
    // Calls the controller directly on the caller's thread, beside the loop; the base keeps the
    // flag atomic for that.
    if (m_controller)
        m_controller->setAllowWPSConnect(allow);
}

void WifiThread::listAPsAction()
{
    // Controllers append to the list, so it is emptied first; the list is sent even when listing
    // failed.
    m_accessPoints.clear();
    const Wifi_ReturnStatus status = m_controller->listAPs(m_accessPoints);
    if (status != WifiResult::Success) {
        std::printf("ERROR: listAPs\n");
        std::fflush(stdout);
        LOGF(LogLevel::Warning, "ERROR: listAPs");
    }
    emit returnAPs(m_accessPoints, status);
}

void WifiThread::getNetworkStatusAction()
{
    // A new record for each fetch, as the controller expects.
    Wifi_NetworkStatus networkStatus;
    const Wifi_ReturnStatus status = m_controller->getNetworkStatus(networkStatus);
    if (status != WifiResult::Success)
        LOGF(LogLevel::Error, "ERROR: getNetworkStatus");
    emit returnGetNetworkStatus(networkStatus, status);
}

std::string WifiThread::loggableParameters() const
{
    // Up to the first line feed, which is the SSID, keeping the key out of logs; text without a
    // line feed is logged whole.
    return m_currentParameters.substr(0, m_currentParameters.find('\n'));
}

Wifi_ConnectParams WifiThread::currentParameters() const
{
    Wifi_ConnectParams params;
    // On bad text the parameters are still returned and used.
    if (!params.fromText(m_currentParameters))
        LOGF(LogLevel::Error, "Strange Parameters: params=%s (Error ignored)", loggableParameters().c_str());
    return params;
}

void WifiThread::connectToAPAction()
{
    const Wifi_ConnectParams params = currentParameters();
    // connected starts false, so a controller that does not set it reports no link; the signal is
    // sent whatever the result.
    bool connected = false;
    const Wifi_ReturnStatus status = m_controller->connectToAP(params, connected);
    if (status != WifiResult::Success)
        LOGF(LogLevel::Error, "ERROR: connectToAP - params: %s - returnCode: %d", loggableParameters().c_str(),
             status);
    emit ReturnWifiStatus(connected, status);
}

void WifiThread::connectToAPWPSPBCAction()
{
    const Wifi_ConnectParams params = currentParameters();
    bool connected = false;
    const Wifi_ReturnStatus status = m_controller->connectToAPWPSPBC(params, connected);
    if (status != WifiResult::Success)
        LOGF(LogLevel::Error, "ERROR: ConnectToAPWPSPBC - params: %s - returnCode: %d",
             loggableParameters().c_str(), status);
    emit ReturnWifiStatus(connected, status);
}

void WifiThread::disconnectFromAPAction()
{
    const Wifi_ReturnStatus status = m_controller->disconnectFromAP();
    if (status != WifiResult::Success)
        LOGF(LogLevel::Error, "ERROR: disconnectFromAP");
    emit returnDisconnectStatus(status);
}

void WifiThread::enterPowerSaveAction()
{
    // Power-save results are sent without logging.
    emit returnEnterPowerSave(m_controller->enterPowerSave());
}

void WifiThread::exitPowerSaveAction()
{
    emit returnExitPowerSave(m_controller->exitPowerSave());
}

Wifi_AP WifiThread::findAP(const ApArray &list, const std::string &ssid)
{
    // From the back, so the last match wins.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->SSID == ssid)
            return *it;
    }
    return Wifi_AP();
}

Wifi_AP WifiThread::findAndroidAP(const ApArray &list)
{
    return findAP(list, "AndroidAP");
}
