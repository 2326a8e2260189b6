/*
 * Drives a unit's quick-select menu. The subclass lists its mode entries and extra entries in
 * m_pendingItems, and the base appends the configuration entry and publishes the list. Selecting a
 * row runs its entry, and a mode entry becomes the current sequence. Each back or confirm return
 * from that sequence's screens steps it one screen, and it commits after the last screen. While
 * the menu is shown, a repeating timer refreshes the rows and the header. Re-entry steps wait on a
 * zero-delay timer, and a sequence without screens triggers a delayed rebuild.
 */
#include "home/zonequickselectdatamodel.h"

#include "app/activitysetpointscoolingrepresentation.h"
#include "app/activitysetpointsheatingrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "app/quickselectzones.h"
#include "app/screentitle.h"
#include "app/zoneconfigurationrepresentation.h"
#include "appliance/rulesengine.h"
#include "foundation/iconpaths.h"
#include "home/quickselectsequence.h"
#include "home/sequencerepresentation.h"
#include "home/zonequickselectsequences.h"
#include "system/functionunit.h"
#include "system/iconsumeractivity.h"

namespace {

// Milliseconds between row and header refreshes while the refresh timer runs.
constexpr int RefreshInterval = 2000;
// Milliseconds before the rebuild that follows selecting a mode entry whose sequence has no
// screens.
constexpr int RebuildDelay = 100;
// Milliseconds that a commit's notice stays shown.
constexpr int NotificationTime = 5000;

} // namespace

ZoneQuickselectDataModel::ZoneQuickselectDataModel(FunctionUnit *unit)
    // Every zone has one: the title names the zone.
    : DataModel(unitScreenTitle(unit ? unit->getName() : QString(), qtTrId("ZONE_QUICK_CONFIGURE_TITLE")),
                qtTrId("ZONE_QUICK_CONFIGURE_DESCRIPTION"))
    , m_unit(unit)
{
    // The timer is not single-shot, so it fires every interval until stopped. Its timeout is
    // connected only through connectRefresh.
    m_refreshTimer.setInterval(RefreshInterval);
    m_stepTimer.setSingleShot(true);
    // A zero interval runs the deferred step once control is back in the event loop, after the
    // re-entry call has returned.
    m_stepTimer.setInterval(0);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] {
        auto step = m_pendingStep;
        // The pointer is cleared before the call, so a step that defers another step is kept. A
        // timeout with no pending step does nothing.
        m_pendingStep = nullptr;
        if (step)
            (this->*step)();
    });
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(RebuildDelay);
    // The pointer names a virtual method, so the timeout runs the subclass's populateMenuItems
    // even though the connection is made in the base constructor.
    connect(&m_rebuildTimer, &QTimer::timeout, this, &ZoneQuickselectDataModel::populateMenuItems);
}

ZoneQuickselectDataModel::~ZoneQuickselectDataModel() = default;

void ZoneQuickselectDataModel::setTopLine(const QString &topLine)
{
    // Each setter emits only on a real change, so the unchanged texts from each refresh tick send
    // no notification.
    if (m_topLine == topLine)
        return;
    m_topLine = topLine;
    emit topLineChanged(m_topLine);
}

void ZoneQuickselectDataModel::setBottomLine(const QString &bottomLine)
{
    if (m_bottomLine == bottomLine)
        return;
    m_bottomLine = bottomLine;
    emit bottomLineChanged(m_bottomLine);
}

void ZoneQuickselectDataModel::setModeIcon(const QString &modeIcon)
{
    if (m_modeIcon == modeIcon)
        return;
    m_modeIcon = modeIcon;
    emit modeIconChanged(m_modeIcon);
}

void ZoneQuickselectDataModel::appendModeEntry(const QString &nameId, const QString &iconName,
                                               QuickSelectSequence *sequence)
{
    // The name is a translation id passed as Latin-1, so ids must be Latin-1 text.
    auto *entry = new SequenceRepresentation(qtTrId(nameId.toLatin1().constData()), iconName, sequence);
    // Parenting makes the entry own the sequence, so deleting the entry deletes the sequence too.
    sequence->setParent(entry);
    entry->setItemType(MenuItemRepresentation::WIDGET);
    m_pendingItems.append(entry);
}

void ZoneQuickselectDataModel::appendFurtherEntry(MenuItemRepresentation *entry, const QString &iconName)
{
    entry->setIcons(iconName, false);
    entry->setItemType(MenuItemRepresentation::STATIC_MENU);
    m_pendingItems.append(entry);
}

void ZoneQuickselectDataModel::appendDataPointEntry(int index, const QString &iconName)
{
    // Without a unit there is no datapoint to show, so no entry is added.
    if (!m_unit)
        return;
    // The index is narrowed to 16 bits. When create returns null, no entry is added.
    if (MetaDataPointRepresentation *entry =
            MetaDataPointRepresentation::create(m_unit->getMetaDataPoint(uint16_t(index), -1), false))
        appendFurtherEntry(entry, iconName);
}

void ZoneQuickselectDataModel::populateMenuItems()
{
    // The configuration entry is built again on each rebuild and always ends the list, so the
    // published list is never empty.
    auto *configuration = new ZoneConfigurationRepresentation(m_unit);
    configuration->setName(qtTrId("ZONE_QUICK_CONFIGURATION_NAME"));
    configuration->setDescription(qtTrId("ZONE_QUICK_CONFIGUARATION_DESCRIPTION"));
    appendFurtherEntry(configuration, QStringLiteral("Gear"));

    // The old sequence belongs to the entries being replaced, so it is forgotten before the new
    // list goes out.
    m_currentSequence = nullptr;
    // Copying and then clearing leaves m_pendingItems empty for the next build.
    const QList<QObject *> items = m_pendingItems;
    m_pendingItems.clear();
    // Keeps the selection inside the new list: with 7 entries and index 9, the index becomes 6.
    if (currentIndex() >= items.size())
        setCurrentIndex(qMax(0, items.size() - 1));
    setMenuItems(items);
}

void ZoneQuickselectDataModel::updateOperatingModeInfo()
{
    // Without a unit or an activity, the header keeps its previous texts.
    IConsumerActivity *activity = m_unit ? m_unit->getConsumerActivity() : nullptr;
    if (!activity)
        return;
    // OpenTherm control takes precedence over every mode branch and empties the bottom line.
    if (activity->isOpenThermControlled()) {
        setTopLine(qtTrId("ZONE_QUICK_OPENTHERM_CONTROLLED_TOPLINE"));
        setBottomLine(QString());
        setModeIcon(getIconPath(QStringLiteral("Gear"), false, true));
        return;
    }
    const int mode = activity->getMode();
    const bool holiday = activity->isHolidayRunning();
    const bool shortTempChange = activity->isShortTempChangeActive();

    QString modeText;
    QString iconName;
    // The branches are checked in order. A running change wins over holiday unless the mode is 2,
    // and holiday wins over mode 2. For example, mode 0 with both holiday and a change shows the
    // override or boost; mode 2 with a change and no holiday shows antifrost; mode 3 with neither
    // shows the invalid-mode text.
    if (mode == 0 && !shortTempChange && !holiday) {
        modeText = activity->getCurrentProgramName();
        // A program without a name falls back to the generic scheduling text.
        if (modeText.isEmpty())
            modeText = qtTrId("ZONE_QUICK_SCHEDULING");
        iconName = QStringLiteral("Scheduling");
    } else if (mode == 1 && !shortTempChange && !holiday) {
        modeText = qtTrId("ZONE_QUICK_MANUAL_MODE");
        iconName = QStringLiteral("Manual_mode");
    } else if (mode != 2 && shortTempChange) {
        // Hot-water units show a boost instead of a temporary override.
        const bool hotWater = isQuickselectDHWZone(m_unit);
        modeText = qtTrId(hotWater ? "ZONE_QUICK_DHW_BOOST" : "ZONE_QUICK_TEMP_OVERRIDE");
        iconName = hotWater ? QStringLiteral("Hot_water_boost") : QStringLiteral("Temporary_override");
    } else if (holiday) {
        modeText = qtTrId("ZONE_QUICK_HOLIDAY_PROGRAM");
        iconName = QStringLiteral("Holiday_program");
    } else if (mode == 2) {
        modeText = qtTrId("ZONE_QUICK_ANTIFROST");
        iconName = QStringLiteral("Antifrost_V3");
    } else {
        modeText = qtTrId("ZONE_QUICK_INVALID_MODE");
        iconName = QStringLiteral("Error");
    }
    setModeIcon(getIconPath(iconName, false, true));
    // An empty mode text leaves the previous top line in place.
    if (!modeText.isEmpty())
        setTopLine(modeText + QLatin1Char(' ') + qtTrId("ZONE_QUICK_SELECTED"));

    const QString activityText = activity->getCurrentActivityName();
    const QString setPointText = activity->getCurrentSetPointText();
    const QString endText = activity->getActivityEndTimeString();
    // Empty parts are dropped, and the rest are joined with commas. Activity "Comfort", set point
    // "21 °C" and end "18:00" give the activity label, "Comfort, 21 °C, ", then the ends label and
    // " 18:00". The label is joined to the name without a separator.
    QString bottom = qtTrId("ZONE_QUICK_ACTIVITY") + activityText;
    if (!setPointText.isEmpty())
        bottom += QStringLiteral(", ") + setPointText;
    if (!endText.isEmpty())
        bottom += QStringLiteral(", ") + qtTrId("ZONE_QUICK_ENDS") + QLatin1Char(' ') + endText;
    setBottomLine(bottom);
}

void ZoneQuickselectDataModel::setSelectedIndex(int row)
{
    // The index moves even for a row outside the list; in that case only running the entry is
    // skipped.
    if (row != currentIndex())
        setCurrentIndex(row);
    const QList<QObject *> items = menuItems();
    if (row < 0 || row >= items.size())
        return;
    auto *entry = qobject_cast<MenuItemRepresentation *>(items.at(row));
    if (!entry)
        return;
    // A non-mode entry clears the current sequence, so later back and confirm returns step
    // nothing.
    m_currentSequence = qobject_cast<SequenceRepresentation *>(entry);
    entry->onSelected();
    // A sequence that reports no screens gets a menu rebuild after RebuildDelay. Any other entry
    // only refreshes the header.
    if (m_currentSequence && m_currentSequence->numberOfScreens() == 0)
        m_rebuildTimer.start();
    else
        updateModelContent();
}

void ZoneQuickselectDataModel::incrementSequence()
{
    SequenceRepresentation *entry = m_currentSequence;
    if (!entry)
        return;
    // With 3 screens, indexes 0 and 1 advance and index 2 commits. A sequence with no screens
    // commits at once, because 0 < -1 fails.
    if (entry->currentScreenIndex() < entry->numberOfScreens() - 1) {
        entry->nextScreen();
        entry->onSelected();
        return;
    }
    // The index is reset before the commit, so the next run of this entry starts at the first
    // screen.
    entry->setCurrentScreenIndex(0);
    const QuickSelectSequence::CommitNotice notice =
        entry->commitWithNotice(qtTrId("ZONE_QUICK_OPERATION_MODE_CHANGED_SUCCESFULL_NOTIFICATION"));
    // Refresh restarts only when a run ends; moving forward between screens leaves the timer
    // stopped.
    m_refreshTimer.start();
    setNotificationText(notice.type, notice.text, NotificationTime);
}

void ZoneQuickselectDataModel::decrementSequence()
{
    SequenceRepresentation *entry = m_currentSequence;
    // Back from the first screen, or with no sequence, ends the run without a commit and restarts
    // refresh.
    if (entry && entry->currentScreenIndex() > 0) {
        entry->previousScreen();
        entry->onSelected();
        return;
    }
    m_refreshTimer.start();
}

void ZoneQuickselectDataModel::updateMenuItems()
{
    // On each refresh tick, the row values and the header are read again and then published.
    updateRowValues(menuItems());
    updateOperatingModeInfo();
    publishProperties();
}

void ZoneQuickselectDataModel::connectRefresh()
{
    // The guard prevents a second connection, which would run updateMenuItems twice per tick.
    if (m_refreshConnected)
        return;
    connect(&m_refreshTimer, &QTimer::timeout, this, &ZoneQuickselectDataModel::updateMenuItems);
    m_refreshConnected = true;
}

void ZoneQuickselectDataModel::disconnectRefresh()
{
    // The timer is stopped first so that it halts even when no connection was ever made.
    m_refreshTimer.stop();
    if (!m_refreshConnected)
        return;
    disconnect(&m_refreshTimer, &QTimer::timeout, this, &ZoneQuickselectDataModel::updateMenuItems);
    m_refreshConnected = false;
}

void ZoneQuickselectDataModel::deferStep(void (ZoneQuickselectDataModel::*step)())
{
    // Only the latest deferred step survives; an earlier step that has not yet run is replaced.
    m_pendingStep = step;
    m_stepTimer.start();
}

void ZoneQuickselectDataModel::onEntry()
{
    DataModel::onEntry();
    // A fresh entry forgets any sequence from an earlier visit before the header is drawn.
    m_currentSequence = nullptr;
    updateOperatingModeInfo();
    publishProperties();
    connectRefresh();
    m_refreshTimer.start();
    // The list is built after the header and refresh are set up. Building clamps the index, and
    // then the selection goes back to the first row.
    populateMenuItems();
    if (currentIndex() != 0)
        setCurrentIndex(0);
}

void ZoneQuickselectDataModel::onBackReEntry()
{
    // Refresh was cut on exit and is reconnected here but not restarted; the deferred step
    // restarts it when the run ends.
    connectRefresh();
    // The step runs on the next event-loop pass, after the re-entry has finished.
    deferStep(&ZoneQuickselectDataModel::decrementSequence);
}

void ZoneQuickselectDataModel::onConfirmReEntry()
{
    connectRefresh();
    deferStep(&ZoneQuickselectDataModel::incrementSequence);
}

void ZoneQuickselectDataModel::onExit()
{
    DataModel::onExit();
    // Refresh stops while another screen covers the menu.
    disconnectRefresh();
    // A screen over the menu belongs to the entry selected last: rebuilding
    // the entries now would take its sequence away before it commits.
    m_rebuildTimer.stop();
}

void ZoneQuickselectDataModel::onFinish()
{
    DataModel::onFinish();
    disconnectRefresh();
    // Both timers stop and the pending step is dropped, so nothing queued runs after the menu has
    // finished.
    m_stepTimer.stop();
    m_rebuildTimer.stop();
    m_pendingStep = nullptr;
}

void ZoneQuickselectDataModel::publishProperties()
{
    // Only forwards to the base.
    DataModel::publishProperties();
}

void ZoneQuickselectDataModel::updateModelContent()
{
    // Refreshing the content redraws the header only; the rows stay as they are.
    updateOperatingModeInfo();
}

// The kinds of unit

CHZoneQuickselectDataModel::CHZoneQuickselectDataModel(FunctionUnit *unit)
    : ZoneQuickselectDataModel(unit)
{}

void CHZoneQuickselectDataModel::populateMenuItems()
{
    FunctionUnit *unit = functionUnit();
    // Clears leftover entries so that a rebuild starts from an empty list.
    m_pendingItems.clear();
    // The five mode entries come first, in the order scheduling, manual, temporary change,
    // holiday, antifrost.
    appendModeEntry(QStringLiteral("CH_QUICK_SCHEDULING"), QStringLiteral("Scheduling"),
                    new CHZoneSchedulingSequence(unit));
    appendModeEntry(QStringLiteral("CH_QUICK_MANUAL"), QStringLiteral("Manual_mode"), new CHZoneManualSequence(unit));
    appendModeEntry(QStringLiteral("CH_QUICK_TEMP_OVERRIDE"), QStringLiteral("Temporary_override"),
                    new CHZoneShortTempChangeSequence(unit));
    appendModeEntry(QStringLiteral("CH_QUICK_HOLIDAY"), QStringLiteral("Holiday_program"),
                    new CHZoneHolidaySequence(unit));
    appendModeEntry(QStringLiteral("CH_QUICK_ANTIFROST"), QStringLiteral("Antifrost_V3"),
                    new CHZoneAntifrostSequence(unit));

    // An entry that is not offered is dropped at once. The rules are judged
    // for this zone: the conditions kept from another unit's menu go first.
    RulesEngine::instance().invalidate();
    // Available set-point entries follow the modes with the scheduling icon. Unavailable ones are
    // deleted here, because nothing owns them yet.
    auto offer = [this](MenuItemRepresentation *entry) {
        if (entry->isAvailable())
            appendFurtherEntry(entry, QStringLiteral("Scheduling"));
        else
            delete entry;
    };
    offer(new ActivitySetpointsHeatingRepresentation(unit));
    offer(new ActivitySetpointsCoolingRepresentation(unit));
    // The base appends the configuration entry last and publishes the list.
    ZoneQuickselectDataModel::populateMenuItems();
}

DHWZoneQuickselectDataModel::DHWZoneQuickselectDataModel(FunctionUnit *unit)
    : ZoneQuickselectDataModel(unit)
{}

void DHWZoneQuickselectDataModel::populateMenuItems()
{
    FunctionUnit *unit = functionUnit();
    m_pendingItems.clear();
    appendModeEntry(QStringLiteral("DHW_QUICK_SCHEDULING"), QStringLiteral("Scheduling"),
                    new DHWZoneSchedulingSequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_MANUAL"), QStringLiteral("Manual_mode"), new DHWZoneManualSequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_BOOST"), QStringLiteral("Hot_water_boost"),
                    new DHWZoneShortTempChangeSequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_HOLIDAY"), QStringLiteral("Holiday_program"),
                    new DHWZoneHolidaySequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_ANTIFROST"), QStringLiteral("Antifrost_V3"),
                    new DHWZoneAntifrostSequence(unit));
    // The datapoint entry follows the modes; none is added when the unit lacks that datapoint.
    appendDataPointEntry(0x3425, QStringLiteral("DHW_v1"));
    ZoneQuickselectDataModel::populateMenuItems();
}

DHWPrimaryZoneQuickselectDataModel::DHWPrimaryZoneQuickselectDataModel(FunctionUnit *unit)
    : ZoneQuickselectDataModel(unit)
{
    // Replaces the zone title and description that the base constructor set with fixed hot-water
    // texts.
    setTitle(qtTrId("DHW_QUICK_TITLE"));
    setDescription(qtTrId("DHW_QUICK_DESCRIPTION"));
}

void DHWPrimaryZoneQuickselectDataModel::populateMenuItems()
{
    FunctionUnit *unit = functionUnit();
    m_pendingItems.clear();
    appendModeEntry(QStringLiteral("DHW_QUICK_SCHEDULING"), QStringLiteral("Scheduling"),
                    new DHWPrimarySchedulingSequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_MANUAL_MODE"), QStringLiteral("Manual_mode"),
                    new DHWPrimaryManualSequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_BOOST"), QStringLiteral("Hot_water_boost"),
                    new DHWPrimaryShortTempChangeSequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_HOLIDAY"), QStringLiteral("Holiday_program"),
                    new DHWPrimaryHolidaySequence(unit));
    appendModeEntry(QStringLiteral("DHW_QUICK_ANTIFROST"), QStringLiteral("Antifrost_V3"),
                    new DHWPrimaryAntifrostSequence(unit));
    // Same order as the hot-water zone, but with the primary unit's sequences and datapoint.
    appendDataPointEntry(0x3654, QStringLiteral("DHW_v1"));
    ZoneQuickselectDataModel::populateMenuItems();
}
