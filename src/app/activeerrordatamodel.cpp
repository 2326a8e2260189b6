/*
 * Drives the error popup from error-priority events. On entry it subscribes to those events on the
 * HMI event hub and connects the red LED signal. Each matching event passing through eventFilter
 * replaces the current error and rebuilds the rows with the installer's name and phone. An entry
 * without an error shows a notification and steps back on the next event-loop turn.
 * confirmNavigationRequest weighs a request's priority against the error's priority. onExit
 * unsubscribes, disconnects and deletes the rows.
 */
#include "app/activeerrordatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "appliance/errorpriorityevent.h"
#include "datapoints/inode.h"
#include "foundation/hmieventaggregator.h"
#include "hardware/vx7peripheralcontroller.h"
#include "system/errorentry.h"
#include "system/functionunitmapper.h"

#include <QTimer>

namespace {

// The installer's contact details, on the master node of line 0.
const uint16_t installerName = 0x304A;
// Both contact rows are read at sub-index 0 of the master node.
const uint16_t installerPhone = 0x304B;

} // namespace

ActiveErrorDataModel::ActiveErrorDataModel(bool forceBlinkingOff)
    : DataModel(qtTrId("ERROR_INFO_TITLE"), qtTrId("ERROR_INFO_DESCRIPTION"))
    , m_forceBlinkingOff(forceBlinkingOff)
{}

// Also removes the listener when the model dies without onExit, so the hub keeps no pointer to it.
ActiveErrorDataModel::~ActiveErrorDataModel()
{
    HMIEventAggregator::removeListener(this);
}

// Returns false so the event goes on to others; only error-priority events change the model.
bool ActiveErrorDataModel::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    applyErrorPriorityEvent(event);
    return false;
}

void ActiveErrorDataModel::applyErrorPriorityEvent(QEvent *event)
{
    // A null event, as refreshCurrentError passes when the hub has none, and every other event
    // type are ignored.
    if (!event || int(event->type()) != ErrorPriorityEvent::eventType())
        return;
    // setCurrentError emits only on a new pointer, but the rows are rebuilt on every event, even
    // for the same entry.
    setCurrentError(ErrorPriorityEvent::errorEntryOf(event));
    populateCurrentErrorEntry();
}

// With no error yet, anything may cover the popup. Example: a request of priority 9 is refused
// over an error of priority 4 and allowed over priority 6; priorities 5 and 8 are refused only
// over a lockout (priority 0).
bool ActiveErrorDataModel::confirmNavigationRequest(const NavigationRequest &request)
{
    if (!m_currentError)
        return true;
    const int errorPriority = m_currentError->errorPriority();
    switch (request.priority) {
    case 5: // auto filling
    case 8: // service notification
        return errorPriority != 0;
    case 6: // auto filling
    case 7:
    case 9: // load test
        return errorPriority > 5;
    default: // error popups, configuration numbers, the user's own navigation
        return true;
    }
}

void ActiveErrorDataModel::onEntry()
{
    // UniqueConnection keeps repeated entries from connecting twice, which would run
    // redLedStateChange twice per LED phase.
    connect(&VX7PeripheralController::instance(), &VX7PeripheralController::redLedStateChange, this,
            &ActiveErrorDataModel::redLedStateChange, Qt::UniqueConnection);
    HMIEventAggregator::subscribe(this, ErrorPriorityEvent::eventType());
    // Emits only when the value differs from the one read on the previous entry.
    const bool menuAvailable = NavigationManager::opensMainMenu();
    if (menuAvailable != m_menuAvailable) {
        m_menuAvailable = menuAvailable;
        emit menuAvailableChanged(m_menuAvailable);
    }
}

void ActiveErrorDataModel::onExit()
{
    // Stops error events while the popup is not shown; the next onEntry subscribes again.
    HMIEventAggregator::removeListener(this);
    disconnect(&VX7PeripheralController::instance(), &VX7PeripheralController::redLedStateChange, this,
               &ActiveErrorDataModel::redLedStateChange);
    // The rows are deleted on exit and rebuilt by the next error event.
    deleteMenuItems();
    publishProperties();
}

void ActiveErrorDataModel::onErrorInvalidated()
{
    setNotificationText(1, qtTrId("ERROR_INVALIDATE_NOTIFICATION"), NotificationMs);
    // Deferred: on entry, when the hub hands over an entry already cleared,
    // the screen stack is busy and would refuse a direct step back. Only
    // while the popup is still on top: it must not close a screen above it.
    QTimer::singleShot(0, this, [this] {
        if (state() == DataModelState::Active)
            NavigationManager::instance().goBack();
    });
}

void ActiveErrorDataModel::populateCurrentErrorEntry()
{
    // A null entry and an entry with NoError both count as the error having gone.
    if (!m_currentError || m_currentError->errorCode() == ErrorEntry::NoError) {
        onErrorInvalidated();
        return;
    }
    deleteMenuItems();
    if (INode *master = FunctionUnitMapper::instance()->getMasterNode(0)) {
        appendReadOnlyDataPointRow(master, installerName, 0);
        appendReadOnlyDataPointRow(master, installerPhone, 0);
    }
    publishProperties();
}

void ActiveErrorDataModel::appendReadOnlyDataPointRow(INode *node, uint16_t objectIndex, uint8_t subIndex)
{
    // A null row, when no representation can be made for the datapoint, is simply left out.
    MetaDataPointRepresentation *row =
        MetaDataPointRepresentation::create(node->getMetaDataPoint(objectIndex, subIndex), false);
    if (!row)
        return;
    row->setReadOnly(true);
    // Appends by taking the list, adding the row and setting the whole list back.
    setMenuItems(menuItems() << row);
}

void ActiveErrorDataModel::resetLockingError()
{
    // Only lockouts (priority 0) are reset. The "resetting" text is shown first, then success or
    // failure by what resetError returns.
    if (!m_currentError || m_currentError->errorPriority() != 0)
        return;
    setNotificationText(1, qtTrId("LOCKING_ERROR_RESETTING_NOTIFICATION"), NotificationMs);
    if (m_currentError->resetError())
        setNotificationText(0, qtTrId("LOCKING_ERROR_RESET_SUCCESFULLY_NOTIFICATION"), NotificationMs);
    else
        setNotificationText(2, qtTrId("LOCKING_ERROR_RESET_FAILED_NOTIFICATION"), NotificationMs);
}

void ActiveErrorDataModel::dismissCurrentError() {}

bool ActiveErrorDataModel::isWaterPressureError() const
{
    // Example: group 2, code 7, priority 3 gives true; the same error at priority 4 gives false.
    return m_currentError && m_currentError->errorPriority() <= 3 && m_currentError->errorCode() != ErrorEntry::NoError
        && m_currentError->errorGroup() == 2
        && (m_currentError->errorCode() == 6 || m_currentError->errorCode() == 7);
}

void ActiveErrorDataModel::refreshCurrentError()
{
    applyErrorPriorityEvent(HMIEventAggregator::lastEvent(ErrorPriorityEvent::eventType()));
}

void ActiveErrorDataModel::redLedStateChange(bool state)
{
    // Every phase, changed or not, keeps the display and the access time-out
    // awake while the popup is shown.
    enableUserAttentionRequired();
    setRedLedState(state);
}

// Compares pointers only, so changes inside the same entry do not emit here.
void ActiveErrorDataModel::setCurrentError(ErrorEntry *currentError)
{
    if (currentError == m_currentError)
        return;
    m_currentError = currentError;
    emit currentErrorChanged(m_currentError);
}

void ActiveErrorDataModel::setRedLedState(bool redLedState)
{
    if (redLedState == m_redLedState)
        return;
    m_redLedState = redLedState;
    emit redLedStateChanged(m_redLedState);
}

void ActiveErrorDataModel::setForceBlinkingOff(bool forceBlinkingOff)
{
    if (forceBlinkingOff == m_forceBlinkingOff)
        return;
    m_forceBlinkingOff = forceBlinkingOff;
    emit forceBlinkingOffChanged(m_forceBlinkingOff);
}
