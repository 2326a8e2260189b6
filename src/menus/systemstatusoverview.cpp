/*
 * Drives the status tile from two sources: the current error entry that ErrorPriorityEvent
 * delivers through the HMI event aggregator, and the appliance status enumeration on the unit's
 * node. eventFilter stores the entry and calls updateState, which sets icon, blink and value and
 * then refreshes the detail lines. The header and big item read the same entry through
 * isErrorShown. onSelected picks the error popup, else a running deaeration's wizard, else a
 * notification. The subscription is made in the constructor and removed in the destructor.
 */
#include "menus/systemstatusoverview.h"

#include "app/errorpopuphelper.h"
#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/openscreen.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "appliance/errorpriorityevent.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "dictionary/datapointindexes.h"
#include "foundation/hmieventaggregator.h"
#include "system/errorentry.h"
#include "system/functionunit.h"
#include "system/ideairobject.h"
#include "system/iprogressstate.h"

#include <memory>

namespace {

const uint16_t ErrorValue = 0x1003;
const uint16_t ApplianceStatus = 0x500F;
const uint8_t Deaerating = 17;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

SystemStatusOverview::SystemStatusOverview(FunctionUnit *unit)
    : SpecializedFunctionGroupRepresentation(unit)
{
    // init runs before subscribing, so an event replayed on subscription reaches a tile whose
    // datapoints are already set up.
    init();
    // Replays an error announced before the tile existed.
    HMIEventAggregator::subscribe(this, ErrorPriorityEvent::eventType());
}

SystemStatusOverview::~SystemStatusOverview()
{
    HMIEventAggregator::removeListener(this);
}

INode *SystemStatusOverview::node() const
{
    return functionUnit() ? functionUnit()->getNode() : nullptr;
}

bool SystemStatusOverview::isErrorShown() const
{
    // An entry that is present but carries NoError counts as no error.
    return m_errorEntry && m_errorEntry->errorCode() != ErrorEntry::NoError;
}

bool SystemStatusOverview::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == ErrorPriorityEvent::eventType()) {
        // Only the pointer is stored, so later reads see whatever the handler's entry holds at
        // that time.
        m_errorEntry = ErrorPriorityEvent::errorEntryOf(event);
        updateState();
    }
    // The other listeners get the event too.
    return false;
}

void SystemStatusOverview::setupDatapoints()
{
    INode *unitNode = node();
    // The error value datapoint at sub-index 1 only serves as the value representation. Its text
    // is replaced by the all-OK text until an error arrives.
    MetaDataPointRepresentation *representation =
        unitNode ? MetaDataPointRepresentation::create(unitNode->findMandatoryMetaDataPoint(ErrorValue, 1), false)
                 : nullptr;
    // The information icon is set even when the node or the datapoint is missing.
    setIcons(QStringLiteral("Information"), true);
    if (representation) {
        representation->setValue(qtTrId("ALL_OK"));
        setValueRepresentation(representation);
    }
}

void SystemStatusOverview::updateState()
{
    const bool error = isErrorShown();
    const QString iconName = error ? QStringLiteral("Error") : QStringLiteral("Information");
    setIcons(iconName, true);
    // The tile blinks exactly while an error is shown.
    setBlink(error);
    setValue(error ? qtTrId("ERROR") : qtTrId("ALL_OK"));
    // The detail lines are refreshed on every state change, so the appliance status and deaeration
    // progress update with each error event.
    updateDetailItems();
}

void SystemStatusOverview::updateHeaderItems()
{
    setDetailItem(key("headerIcon"), icon());
    // The second header line is only written while an error is shown.
    if (isErrorShown())
        setDetailItem(key("headerNameText2"), qtTrId("ERROR_STATUS"));
}

void SystemStatusOverview::updateBigItem()
{
    if (!isErrorShown()) {
        setDetailItem(key("bigItemValueText"), value());
        return;
    }
    // The priority picks the unit line: 0 gives locking, 3 blocking and 6 warning. Priorities 4
    // and 7 write no unit text. Any other priority shows the tile value, which is the ERROR text
    // set in updateState. The value line always takes the error code.
    switch (m_errorEntry->errorPriority()) {
    case 0:
        setDetailItem(key("bigItemUnitText"), qtTrId("ERROR_LOCKING"));
        break;
    case 3:
        setDetailItem(key("bigItemUnitText"), qtTrId("ERROR_BLOCKING"));
        break;
    case 6:
        setDetailItem(key("bigItemUnitText"), qtTrId("WARNING"));
        break;
    case 4:
    case 7:
        break;
    default:
        setDetailItem(key("bigItemUnitText"), value());
        break;
    }
    setDetailItem(key("bigItemValueText"), m_errorEntry->kvoErrorCode());
}

void SystemStatusOverview::updateDetailItems()
{
    INode *unitNode = node();
    auto *status =
        dynamic_cast<IMetaDataPointEnum *>(unitNode ? unitNode->findMandatoryMetaDataPoint(ApplianceStatus, 0) : nullptr);
    if (!status)
        return;
    setDetailItem(key("detailTextLine1"), qtTrId("STATUS") + QStringLiteral(": ") + status->getValueDescription(0));
    bool ok = false;
    const uint8_t state = status->getValue(&ok, 0);
    if (!ok || state != Deaerating)
        return;
    // A fresh deaeration object is made on each refresh and released when the call ends.
    const std::unique_ptr<IDeairObject> deaeration(functionUnit()->createDeairObject());
    IProgressState *progress = deaeration ? deaeration->getDeairationProgress() : nullptr;
    if (!progress)
        return;
    const int percentage = progress->getProgressPercentage(&ok);
    if (ok)
        setDetailItem(key("detailTextLine2"),
                      qtTrId("SYSTEM_STATUS_OVERVIEW_DEAIR_PROGRESS").replace(QStringLiteral("%1"), QString::number(percentage)));
}

void SystemStatusOverview::onSelected()
{
    NavigationManager &navigation = NavigationManager::instance();
    // An error whose entry has no node does not return here; it falls through to the deaeration
    // check.
    if (isErrorShown() && m_errorEntry->node()) {
        if (std::unique_ptr<Screen> popup =
                ErrorPopupHelper::instance().createPopupScreen(m_errorEntry, m_errorEntry->node(), true))
            navigation.showScreen(std::move(popup), NavigationRequest(10, nullptr));
        return;
    }
    // The object that answered the test is the one the wizard gets.
    INode *unitNode = node();
    // Without a node no deaeration object is made, which also guards the node calls inside the
    // branch.
    std::unique_ptr<IDeairObject> deaeration(unitNode ? functionUnit()->createDeairObject() : nullptr);
    if (deaeration && deaeration->isDeairationActive()) {
        const std::shared_ptr<DataModel> wizard = ScreenModelFactory::instance().createDeairationWizard(
            std::move(deaeration), unitNode->getProgressState(),
            unitNode->getMetaDataPoint(DatapointIndex::WaterPressure, -1), unitNode->getWaterPressureService(), false);
        openScreen(wizard, QStringLiteral("BackgroundOnlyScreen"));
        return;
    }
    // Reached with neither a shown error nor an active deaeration: only a notification.
    navigation.setNotificationText(1, qtTrId("ACTION_NO_AVAILABLE"), 5000);
}
