/*
 * Watches the HMI event hub and turns selected installation events into navigation. Configuration
 * changes restart a single-shot grace timer, which shows a notice and returns to the
 * connect-to-bus screen once the changes stop. Load-test, service-notification, calibration and
 * gas-type events are handed to `later`, which runs the matching handler on a later turn of the
 * event loop. Each handler asks a factory for a screen and pushes it through the navigation
 * manager, usually with a priority and a warning. Auto filling arrives as a direct signal from the
 * appliance state instead.
 */
#include "app/domaineventinteractionhandler.h"

#include "app/editorfactory.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "appliance/appliancestate.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "foundation/blockingwaithelper.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/logger.h"
#include "foundation/makeunique.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "system/appliancetessavancalibrationevent.h"
#include "system/appliancetessavangastypeselectionevent.h"
#include "system/loadtestmodechangeevent.h"
#include "system/servicenotificationchangeevent.h"

#include <QCoreApplication>
#include <QPointer>

#include <limits>

namespace {

constexpr uint16_t GasTypeIndex = 0x222C;
constexpr uint16_t AutoFillingStateIndex = 0x50AA;
constexpr uint16_t CalibrationProgressIndex = 0x5013;

constexpr int NotificationWarning = 1;
constexpr int NotificationUntilReplaced = -1;
constexpr int ReturnNotificationMs = 10000;

constexpr int AutoFillingPriority = 5;
constexpr int ServiceNotificationPriority = 8;
constexpr int LoadTestPriority = 9;
constexpr int UserPriority = 10;

// Calibration event types that open the wizard; the others are steps the
// running wizard follows itself.
bool opensCalibrationWizard(int eventType)
{
    switch (eventType) {
    case 1:
    case 2:
    case 9:
    case 10:
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

// A null model, for example from a factory with no maker of that name, gives a null screen; every
// caller then opens nothing.
std::unique_ptr<Screen> screenOf(const std::shared_ptr<DataModel> &model, const char *page)
{
    if (!model)
        return nullptr;
    return tavrino::make_unique<Screen>(model, QString::fromLatin1(page));
}

} // namespace

DomainEventInteractionHandler::DomainEventInteractionHandler(NavigationManager *navigationManager, QObject *parent)
    : QObject(parent)
    , m_navigationManager(navigationManager)
{
    // Single-shot, so a burst of changes ends in one return to the connect-to-bus screen, fired by
    // the last restart of the timer.
    m_graceTimer.setSingleShot(true);
    connect(&m_graceTimer, &QTimer::timeout, this, &DomainEventInteractionHandler::realizeDecoupledConfigurationChange);
    // Auto filling comes as a direct signal and is handled at once, not through `later`.
    connect(&ApplianceState::instance(), &ApplianceState::detectedAutoFilling, this,
            &DomainEventInteractionHandler::handleAutoFilling);
    HMIEventAggregator::addListener(this);
    // A configuration change arriving while a notification waits is held
    // back until the wait is over, so the stack is never cleared under it.
    BlockingWaitHelper::holdEventType(SystemConfigurationChangeEvent::eventType());
}

DomainEventInteractionHandler::~DomainEventInteractionHandler()
{
    // Removed here so the hub no longer offers events to a destroyed filter.
    HMIEventAggregator::removeListener(this);
}

bool DomainEventInteractionHandler::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    const int type = event->type();
    if (type == SystemConfigurationChangeEvent::eventType()) {
        // During `takeStartingPoint` the starting structure's changes are let through untouched,
        // so they never start the grace timer.
        if (m_takingStartingPoint)
            return false;
        // The cast is valid because the event's type id matched; the same holds for each branch
        // below.
        const auto *change = static_cast<SystemConfigurationChangeEvent *>(event);
        handleConfigurationChanged(change->getDomainObject(), change->getChangeType());
    } else if (type == LoadTestModeChangeEvent::eventType()) {
        const auto *change = static_cast<LoadTestModeChangeEvent *>(event);
        const int mode = change->getLoadTestMode();
        later(change->getNode(), [this, mode](INode *node) { handleChimneyStatusChanged(node, mode); });
    } else if (type == ServiceNotificationChangeEvent::eventType()) {
        const auto *change = static_cast<ServiceNotificationChangeEvent *>(event);
        const bool active = change->getCurrentState() != 0;
        later(change->getNode(), [this, active](INode *node) { handleServiceNotification(node, active); });
    } else if (type == ApplianceTessavanCalibrationEvent::eventType()) {
        const auto *calibration = static_cast<ApplianceTessavanCalibrationEvent *>(event);
        const int eventType = calibration->getCalibrationEventType();
        later(calibration->getNode(), [this, eventType](INode *node) { handleTessavanCalibration(node, eventType); });
    } else if (type == ApplianceTessavanGasTypeSelectionEvent::eventType()) {
        const auto *selection = static_cast<ApplianceTessavanGasTypeSelectionEvent *>(event);
        const int eventType = selection->getGasTypeSelectionEventType();
        later(selection->getNode(), [this, eventType](INode *node) { handleTessavanGasTypeSelection(node, eventType); });
    }
    // Always false, so every other listener still receives the event.
    return false;
}

void DomainEventInteractionHandler::takeStartingPoint(const std::function<void()> &handOver)
{
    // The flag stays set while the posted configuration changes are flushed to the hub, so
    // `eventFilter` ignores them; it is cleared only after the flush.
    m_takingStartingPoint = true;
    handOver();
    // Delivers, before returning, the configuration changes the hand-over posted, instead of
    // leaving them for a later loop turn when the flag would already be cleared.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance(), SystemConfigurationChangeEvent::eventType());
    m_takingStartingPoint = false;
}

void DomainEventInteractionHandler::later(INode *node, std::function<void(INode *)> handle)
{
    // A screen change run inside the hub's filters would change the hub's
    // listener list while Qt walks it (a notification's wait installs a
    // listener, a new screen may subscribe), and Qt would then offer this
    // same event to this handler again. So it runs on the next turn of the
    // event loop, once the event has passed every listener.
    const QPointer<INode> guarded(node);
    // Separates an event that had no node, whose handler still runs with null, from one whose node
    // was destroyed before the queued call.
    const bool hadNode = node != nullptr;
    // Queued on this object, so the call is dropped if the handler itself is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [guarded, hadNode, handle = std::move(handle)] {
            if (hadNode && !guarded)
                return; // the node went away meanwhile
            handle(guarded.data());
        },
        Qt::QueuedConnection);
}

void DomainEventInteractionHandler::handleConfigurationChanged(DomainObject *changedObject,
                                                               ConfigurationChangeType changeType)
{
    Q_UNUSED(changedObject)
    Q_UNUSED(changeType)
    m_graceTimer.stop();
    // The timer waits the current interval, and only then does the interval grow. With the initial
    // 50 ms the waits run 50, 62 (50×1.25=62.5, truncated), 77, 96 ms, for as long as the changes
    // keep coming.
    m_graceTimer.setInterval(m_graceInterval);
    // Each change within the grace period waits a quarter longer; the
    // growth stops before the interval would leave the range of an int.
    const qint64 grown = qint64(m_graceInterval * 1.25);
    // Once the grown value would exceed an int, the interval simply stays where it is.
    if (grown <= std::numeric_limits<int>::max())
        m_graceInterval = int(grown);
    LOGF(LogLevel::Error, "Grace interval = %d", m_graceInterval);
    m_graceTimer.start();
}

void DomainEventInteractionHandler::realizeDecoupledConfigurationChange()
{
    m_navigationManager->setNotificationText(
        NotificationWarning, qtTrId("OPERATING_MODE_CHANGED_RETURNING_TO_MAIN_MENU_NOTIFICATION").arg(qtTrId("HOME_TITLE")),
        ReturnNotificationMs);
    // The interval returns to its start value only after an actual return, so the next burst
    // begins again at 50 ms.
    m_graceInterval = InitialGraceIntervalMs;
    m_navigationManager->showConnectToBusScreen();
}

void DomainEventInteractionHandler::handleServiceNotification(INode *node, bool notificationState)
{
    // Only a notification that turned active opens the screen; one that was cleared changes
    // nothing.
    if (!notificationState || !node)
        return;
    std::unique_ptr<Screen> screen = screenOf(
        ScreenModelFactory::instance().createForNode(QStringLiteral("ServiceNotificationDataModel"), node),
        "MultipleListViews");
    if (!screen)
        return;
    // When the navigation manager reports this screen as already showing, the current screen is
    // refreshed rather than a second copy pushed.
    if (m_navigationManager->isShowing(screen.get())) {
        m_navigationManager->refreshCurrentScreen();
        return;
    }
    redirect(std::move(screen), ServiceNotificationPriority, node,
             "SERVICE_NOTIFICATION_REDIRECTING_TO_SERVICE_NOTIFICATION_MENU_NOTIFICATION");
}

void DomainEventInteractionHandler::handleChimneyStatusChanged(INode *node, int status)
{
    // A status below 1 is ignored. So is any event arriving while nothing is on screen yet.
    if (status < 1 || !m_navigationManager->currentScreen())
        return;
    // Pushed even over a load-test screen: the new one starts from the node.
    redirect(screenOf(ScreenModelFactory::instance().createForNode(QStringLiteral("LoadTestDataModel"), node),
                      "LoadTestMenuScreen"),
             LoadTestPriority, node,
             "LOAD_TEST_ACITIVE_REDIRECTING_TO_LOAD_TEST_MENU_NOTIFICATION");
}

void DomainEventInteractionHandler::handleAutoFilling(INode *node)
{
    if (!node)
        return;
    std::unique_ptr<Screen> screen = screenOf(
        ScreenModelFactory::instance().createForNode(QStringLiteral("AutoFillingDataModel"), node),
        "WaterPressureFillingScreen");
    if (!screen)
        return;
    if (m_navigationManager->isShowing(screen.get())) {
        m_navigationManager->refreshCurrentScreen();
        return;
    }
    // The priority is chosen from the node's auto-filling state, so that state can outrank a
    // lower-priority auto-filling screen.
    redirect(std::move(screen), autoFillingPriority(node), node,
             "AUTOFILLING_NEEDED_REDIRECTING_TO_AUTOFILLING_MENU_NOTIFICATION");
}

int DomainEventInteractionHandler::autoFillingPriority(INode *node)
{
    // A node without this datapoint, or with one that is not an enumeration, keeps the base
    // priority.
    auto *state = dynamic_cast<IMetaDataPointEnum *>(node->getMetaDataPoint(AutoFillingStateIndex, 0));
    if (!state)
        return AutoFillingPriority;
    bool valid = false;
    const int value = state->getValue(&valid, 0);
    // Only a valid read of 2 or 3 raises the priority; any other value or a failed read stays at
    // 5.
    if (valid && value == 2)
        return AutoFillingPriority + 1;
    if (valid && value == 3)
        return AutoFillingPriority + 2;
    return AutoFillingPriority;
}

void DomainEventInteractionHandler::handleTessavanCalibration(INode *node, int eventType)
{
    // Event types outside the opening set, and events without a node, open nothing.
    if (!opensCalibrationWizard(eventType) || !node)
        return;
    std::unique_ptr<Screen> screen =
        screenOf(ScreenModelFactory::instance().createGasCalibrationWizard(
                     node->getGasCalibrationService(), node->getProgressState(),
                     node->getMetaDataPoint(CalibrationProgressIndex, 0), node->getWaterPressureService(), false),
                 "BackgroundOnlyScreen");
    // A wizard already in the navigation history is not opened again; the running one goes on.
    if (!screen || m_navigationManager->isInHistory(screen.get()))
        return;
    // Pushed at user priority with no node attached.
    m_navigationManager->showScreen(std::move(screen), NavigationRequest(UserPriority, nullptr));
}

void DomainEventInteractionHandler::handleTessavanGasTypeSelection(INode *node, int eventType)
{
    // Only gas-type selection event type 1 opens the editor.
    if (eventType != 1 || !node)
        return;
    // Without an enumeration datapoint at this index there is nothing to edit.
    auto *gasType = dynamic_cast<IMetaDataPointEnum *>(node->getMetaDataPoint(GasTypeIndex, 0));
    if (!gasType)
        return;
    // Title and description come from the dictionary when the editor opens.
    std::unique_ptr<Screen> screen = EditorFactory::instance().create(QStringLiteral("EnumInputDataModel"), gasType);
    if (!screen || m_navigationManager->isInHistory(screen.get()))
        return;
    m_navigationManager->showScreen(std::move(screen), NavigationRequest(UserPriority, nullptr));
}

void DomainEventInteractionHandler::redirect(std::unique_ptr<Screen> screen, int priority, INode *node,
                                             const char *notificationId)
{
    if (!screen)
        return;
    // The warning stays until replaced, and is set only when the manager accepted the screen; a
    // refused push shows no notice.
    if (m_navigationManager->showScreen(std::move(screen), NavigationRequest(priority, node)))
        m_navigationManager->setNotificationText(NotificationWarning, qtTrId(notificationId), NotificationUntilReplaced);
}
