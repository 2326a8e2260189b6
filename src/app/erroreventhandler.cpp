/*
 * Keeps the latest error entry of each node, picks one current error from them, copies it into its
 * own entry and tells the rest of the HMI through an ErrorPriorityEvent and a popup screen. Hub
 * events drive it through eventFilter: error events feed handleErrorEntry, configuration changes
 * restart a single-shot timer that later calls reevaluateCurrentError, and the blocking event
 * gates showErrorPopup. m_currentError and m_currentNode are set together only when a new
 * candidate is taken over, and both the popup and the re-evaluation paths need both. Copies of
 * handled errors, keyed by time stamp, stop an occurrence that was already dealt with from being
 * announced again.
 */
#include "app/erroreventhandler.h"

#include "app/configurationnumberdatamodel.h"
#include "app/datamodel.h"
#include "app/errorpopuphelper.h"
#include "app/languageloader.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "appliance/blockinterruptionsevent.h"
#include "appliance/errorpriorityevent.h"
#include "datapoints/inode.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/makeunique.h"
#include "foundation/systemconfigurationchangeevent.h"
#include "system/errorentry.h"
#include "system/errorevent.h"
#include "system/errorstate.h"
#include "system/ierrorstate.h"

#include <QList>

namespace {

const int reevaluationDelay = 5000;
// Matches errorKey's layout, so this is group 2 with code 2.
const uint16_t missingConfigurationNumbers = 0x0202;
const int configurationNumberPriority = 4;
// With an eleventh copy stored, the smallest key is erased, leaving ten.
const size_t handledErrorsKept = 10;

// Only the low 8 bits of group and code are kept, e.g. group 0x12 and code 0x05 give 0x1205;
// groups or codes that differ only above bit 7 give the same key.
uint16_t errorKey(const ErrorEntry &entry)
{
    return uint16_t(((entry.errorGroup() & 0xFF) << 8) | (entry.errorCode() & 0xFF));
}

// Lockouts interrupt first, attention errors last.
int navigationPriority(int errorPriority)
{
    // Error priority 0 maps to 1, 6 to 3, and every other value, out-of-range ones included, to 2.
    switch (errorPriority) {
    case 0:
        return 1;
    case 6:
        return 3;
    default:
        return 2;
    }
}

// Decimal text of the time stamp; texts sort like the numbers only while they have as many digits.
QString timestampKey(const ErrorEntry &entry)
{
    return QString::number(entry.timestamp().toMSecsSinceEpoch());
}

} // namespace

ErrorEventHandler::ErrorEventHandler(NavigationManager *navigationManager, QObject *parent)
    : QObject(parent)
    , m_navigationManager(navigationManager)
{
    // Starting as "no error" means the first empty candidate posts no event, because hadError is
    // false.
    m_currentError.clear();
    // Tests find the timer by this name.
    m_reevaluationTimer.setObjectName(QStringLiteral("reevaluationTimer"));
    // Single shot, restarted by each configuration change in eventFilter, so a burst of changes
    // gives one re-evaluation after the last.
    m_reevaluationTimer.setSingleShot(true);
    m_reevaluationTimer.setInterval(reevaluationDelay);
    connect(&m_reevaluationTimer, &QTimer::timeout, this, &ErrorEventHandler::reevaluateCurrentError);
    connect(&LanguageLoader::instance(), &LanguageLoader::hasChanged, this, &ErrorEventHandler::retranslateErrors);
    // Registers eventFilter with the hub; the destructor removes it so the hub is not left calling
    // a destroyed object.
    HMIEventAggregator::addListener(this);
}

ErrorEventHandler::~ErrorEventHandler()
{
    HMIEventAggregator::removeListener(this);
}

bool ErrorEventHandler::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (!event)
        return false;
    const int type = int(event->type());
    if (type == ErrorEvent::eventType()) {
        const auto *errorEvent = dynamic_cast<const ErrorEvent *>(event);
        ErrorEntry *entry = errorEvent ? errorEvent->getErrorEntry() : nullptr;
        // Entries without a node are ignored, because the active map is keyed by the node's
        // address.
        if (entry && entry->node())
            handleErrorEntry(entry);
    } else if (type == SystemConfigurationChangeEvent::eventType()) {
        m_reevaluationTimer.start();
    } else if (type == BlockInterruptionsEvent::eventType()) {
        if (const auto *block = dynamic_cast<const BlockInterruptionsEvent *>(event)) {
            m_interruptionsBlocked = block->getBlockInterruptions();
            // A popup held back during the wizard shows now.
            if (!m_interruptionsBlocked)
                showErrorPopup(&m_currentError);
        }
    }
    // Never consumes the event, so other listeners still get it.
    return false;
}

void ErrorEventHandler::reevaluateCurrentError()
{
    // m_currentNode is guarded and becomes null if the node is destroyed; the plain node pointer
    // in the entry alone is not enough.
    if (!m_currentError.node() || !m_currentNode)
        return;
    if (IErrorState *errorState = m_currentNode->getErrorState())
        errorState->refreshCurrentError();
}

void ErrorEventHandler::retranslateErrors()
{
    // m_currentError is a separate object from the nodes' entries, so it is retranslated on its
    // own next to every active entry still alive.
    QList<ErrorEntry *> entries {&m_currentError};
    for (const auto &active : m_activeErrors) {
        if (active.second)
            entries << active.second.data();
    }
    for (ErrorEntry *entry : entries) {
        if (entry->errorCode() != ErrorEntry::NoError)
            entry->retranslate();
    }
}

void ErrorEventHandler::handleErrorEntry(ErrorEntry *entry)
{
    if (!entry || !entry->node())
        return;
    // A newer entry of the same node replaces its older one.
    m_activeErrors[entry->node()->getAddress()] = entry;

    QList<ErrorEntry *> errors;
    for (auto it = m_activeErrors.begin(); it != m_activeErrors.end();) {
        if (it->second) {
            errors.append(it->second.data());
            ++it;
        } else {
            // erase returns the next iterator, so entries whose QPointer went null are dropped
            // without skipping one.
            it = m_activeErrors.erase(it);
        }
    }
    ErrorEntry *candidate = removeSuppressedErrors(errors);

    // The event is posted only on the step from an error to none, so listeners hear about the
    // clearing once.
    if (!candidate || candidate->errorCode() == ErrorEntry::NoError) {
        const bool hadError = m_currentError.errorCode() != ErrorEntry::NoError;
        m_currentError.clear();
        if (hadError)
            postErrorPriorityEvent();
        return;
    }

    const uint16_t key = errorKey(*candidate);
    // The same node id, priority, power-down reset flag and group/code key count as the same
    // error, and nothing is announced again.
    const bool unchanged = m_currentError.node() && m_currentNode && candidate->node()
        && m_currentError.node()->getNodeId() == candidate->node()->getNodeId()
        && m_currentError.errorPriority() == candidate->errorPriority()
        && m_currentError.powerDownResetRequired() == candidate->powerDownResetRequired() && key == m_lastErrorKey;
    if (unchanged)
        return;

    // The current error lives in this object's own entry, so the posted event keeps pointing at
    // storage that outlives the node's entry.
    m_currentError = *candidate;
    m_currentNode = candidate->node();
    m_lastErrorKey = key;

    // Missing configuration numbers get their own screen instead of the popup, and no priority
    // event is posted for them.
    if (key == missingConfigurationNumbers) {
        showConfigurationNumberScreen(candidate->node());
        return;
    }

    const auto handled = m_handledErrors.find(timestampKey(m_currentError));
    // An occurrence already handled with the same code, priority and group becomes current
    // quietly, with no event and no popup.
    if (handled != m_handledErrors.end()) {
        const ErrorEntry &known = *handled->second;
        if (known.errorCode() == m_currentError.errorCode() && known.errorPriority() == m_currentError.errorPriority()
            && known.errorGroup() == m_currentError.errorGroup())
            return;
    }
    postErrorPriorityEvent();
    showErrorPopup(&m_currentError);
}

void ErrorEventHandler::postErrorPriorityEvent()
{
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_currentError), 0);
}

void ErrorEventHandler::showErrorPopup(ErrorEntry *entry)
{
    if (!entry || !entry->node() || entry->errorCode() == ErrorEntry::NoError || !m_navigationManager)
        return;
    INode *node = entry->node();
    // A current error whose node object was destroyed shows nothing.
    if (entry == &m_currentError && !m_currentNode)
        return;
    std::unique_ptr<Screen> screen = ErrorPopupHelper::instance().createPopupScreen(entry, node, false);
    if (!screen)
        return;
    // When a matching screen is already up it is refreshed, not pushed a second time.
    if (m_navigationManager->isShowing(screen.get())) {
        m_navigationManager->refreshCurrentScreen();
        return;
    }
    const int priority = navigationPriority(entry->errorPriority());
    // Blocking holds back navigation priorities 2 and 3; priority 1, from error priority 0, always
    // goes through.
    if (priority != 1 && m_interruptionsBlocked)
        return;
    // The notification follows only when navigation accepted the screen.
    if (m_navigationManager->showScreen(std::move(screen), NavigationRequest(priority, node)))
        m_navigationManager->setNotificationText(1, qtTrId("ERROR_ACTIVE_NOTIFICATION"), DataModel::NotificationMs);
}

void ErrorEventHandler::showConfigurationNumberScreen(INode *node)
{
    if (!node || !m_navigationManager)
        return;
    auto screen = tavrino::make_unique<Screen>(std::make_shared<ConfigurationNumberDataModel>(node),
                                               QStringLiteral("ConfigurationNumberScreen"));
    // Unlike the error popup, this screen is not held back while interruptions are blocked.
    if (m_navigationManager->isShowing(screen.get())) {
        m_navigationManager->refreshCurrentScreen();
        return;
    }
    if (m_navigationManager->showScreen(std::move(screen), NavigationRequest(configurationNumberPriority, node)))
        m_navigationManager->setNotificationText(1, qtTrId("ERROR_MISSING_CN_NUMBERS"), -1);
}

void ErrorEventHandler::rememberHandledError(ErrorEntry *entry)
{
    if (!entry)
        return;
    const QString key = timestampKey(*entry);
    // A second entry with the same time stamp keeps the copy stored first.
    if (m_handledErrors.count(key))
        return;
    // The map owns its own object, so the record does not depend on the node's entry staying
    // alive.
    auto copy = std::make_unique<ErrorEntry>();
    *copy = *entry;
    m_handledErrors.emplace(key, std::move(copy));
    // The first key in text order is the oldest while the keys have as many
    // digits.
    if (m_handledErrors.size() > handledErrorsKept)
        m_handledErrors.erase(m_handledErrors.begin());
}
