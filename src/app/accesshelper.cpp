/*
 * Keeps the installer access level from outlasting user inactivity. A single-shot timer is
 * restarted by key presses and user-attention events seen through the event filter. When it fires,
 * accessExpiry drops Installer or Advanced to User and either returns to the home screen or clears
 * the history under an error popup. Mode changes from InstallerMode reach accessModeChangedTo,
 * which starts a fresh window for installer levels and runs the expiry at once for any other
 * level. showAccessDialog builds its screen from the factories given to setDialogFactories,
 * choosing by the current level.
 */
#include "app/accesshelper.h"

#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/installermode.h"
#include "foundation/userattentionevent.h"

#include <QCoreApplication>

namespace {

// Installer and Advanced are the only levels the time-out guards; every other level takes the
// non-installer branches below.
bool isInstallerLevel(InstallerModeType::InstallerModeEnum mode)
{
    return mode == InstallerModeType::Installer || mode == InstallerModeType::Advanced;
}

// Empty when no screen is on the stack, so every name comparison made by the callers fails.
QString currentScreenName()
{
    const Screen *top = NavigationManager::instance().currentScreen();
    return top ? top->qmlName() : QString();
}

} // namespace

// Built on first call; the constructor connects to InstallerMode and registers with the HMI event
// hub, so those are touched then.
AccessHelper &AccessHelper::instance()
{
    static AccessHelper helper;
    return helper;
}

AccessHelper::AccessHelper()
    : QObject(nullptr)
{
    // Single-shot: each start moves the deadline, so the timer fires only after a full interval
    // with no activity.
    m_expiryTimer.setSingleShot(true);
    m_expiryTimer.setInterval(m_expiryInterval);
    connect(&m_expiryTimer, &QTimer::timeout, this, &AccessHelper::accessExpiry);
    connect(&InstallerMode::instance(), &InstallerMode::accessModeChangedTo, this, &AccessHelper::accessModeChangedTo);
    HMIEventAggregator::addListener(this);
    // The timer must not outlive the event loop it runs in.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, &m_expiryTimer, &QTimer::stop);
}

AccessHelper::~AccessHelper()
{
    disconnect(&m_expiryTimer, &QTimer::timeout, this, &AccessHelper::accessExpiry);
}

void AccessHelper::setDialogFactories(CodeEntryFactory codeEntry, DisableConfirmationFactory disableConfirmation)
{
    m_codeEntryFactory = std::move(codeEntry);
    m_disableConfirmationFactory = std::move(disableConfirmation);
}

// Only observes: it returns false, so every event still reaches its target.
bool AccessHelper::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    // Any attention request counts as activity, whatever it asks for.
    if (event->type() == QEvent::KeyPress || event->type() == UserAttentionEvent::eventType())
        m_expiryTimer.start(m_expiryInterval);
    return false;
}

// 1800000 ms is 30 minutes. Entering an installer level opens a full window; any other level runs
// the expiry straight away, as a time-out would.
void AccessHelper::accessModeChangedTo(InstallerModeType::InstallerModeEnum mode)
{
    m_expiryInterval = ExpiryIntervalMs;
    if (isInstallerLevel(mode))
        m_expiryTimer.start(ExpiryIntervalMs);
    else
        accessExpiry();
}

// Nothing happens until the commissioning wizard is stored as completed ("true"); before that
// neither the level nor the screen changes.
void AccessHelper::accessExpiry()
{
    if (DatabaseManager::instance().getValue(DbEntry::WizardCompleted) != QLatin1String("true"))
        return;
    const QString top = currentScreenName();
    const bool popupOnTop = top == QLatin1String("ErrorPopup") || top == QLatin1String("WaterErrorPopup");
    InstallerMode &installerMode = InstallerMode::instance();
    // This early return also ends the nested run that setAccessMode below causes when a popup is
    // on top, so the popup is kept.
    if (popupOnTop && installerMode.getAccessMode() == InstallerModeType::User)
        return;
    if (isInstallerLevel(installerMode.getAccessMode())) {
        // Reaches accessModeChangedTo, which runs this once more.
        installerMode.setAccessMode(InstallerModeType::User);
        m_expiryInterval = ExpiryIntervalMs;
    }
    NavigationManager &navigation = NavigationManager::instance();
    // With an error popup on top only the history beneath it is dropped; otherwise navigation
    // returns to the home screen.
    if (popupOnTop)
        navigation.clearStateHistory();
    else
        navigation.goToHome();
}

// Does nothing while either dialog is already on top, so repeated requests do not stack dialogs.
// With no factory set for the current level, no screen opens.
void AccessHelper::showAccessDialog()
{
    const QString top = currentScreenName();
    if (top == QLatin1String("CodeEntry") || top == QLatin1String("ConfirmScreen"))
        return;
    std::unique_ptr<Screen> dialog;
    if (isInstallerLevel(InstallerMode::instance().getAccessMode())) {
        if (m_disableConfirmationFactory)
            dialog = m_disableConfirmationFactory([this] { disableInstallerAccess(); });
    } else if (m_codeEntryFactory) {
        dialog = m_codeEntryFactory();
    }
    if (dialog)
        NavigationManager::instance().showScreen(std::move(dialog),
                                                 NavigationRequest(NavigationRequest::UserPriority, nullptr));
}

void AccessHelper::disableInstallerAccess()
{
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    // Setting User also reaches accessModeChangedTo, which runs the expiry. The notification is
    // shown for 5000 ms.
    NavigationManager::instance().setNotificationText(0, qtTrId("INSTALLER_ACCESS_DISABLED_NOTIFICATION"), 5000);
}
