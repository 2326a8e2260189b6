/*
 * Backs a schedule editing page for one function unit. It reaches the unit's time program through
 * IConsumer, picks one week program by the selected schedule and one day program by the selected
 * day, and publishes that day's switch points with the week's activity names and setpoints through
 * properties that signal only on change. onEntry refreshes the program and loads everything; each
 * edit goes to the day program, then storeDay writes it, reads it back and republishes, so the
 * page shows the stored state. Day changes load after a single-shot timer, schedule changes at
 * once.
 */
#include "editors/abstractscheduledatamodel.h"

#include "app/functionunitwidgetdatamodel.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/openscreen.h"
#include "app/screentitle.h"
#include "datapoints/idaytimeprogram.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "datapoints/iweektimeprogram.h"
#include "foundation/logger.h"
#include "system/iconsumer.h"

namespace {

constexpr int DaysPerWeek = 7;

// Seven consecutive day numbers from firstDay; firstDay 7 gives 7 to 13.
QList<int> createWeekIndex(int firstDay)
{
    QList<int> week;
    for (int day = 0; day < DaysPerWeek; ++day)
        week.append(firstDay + day);
    return week;
}

const char *trueFalse(bool value)
{
    return value ? "TRUE" : "FALSE";
}

} // namespace

AbstractScheduleDataModel::AbstractScheduleDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_currentFunctionUnit(functionUnit)
{
    // The page shows the switch points it was given; nothing changes them
    // behind the user's back.
    periodicUpdateEnabled = false;
    // Single-shot, and start restarts a running timer, so quick day changes load only once after
    // the last.
    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &QTimer::timeout, this, &AbstractScheduleDataModel::loadCurrentTimeProgram);
}

AbstractScheduleDataModel::~AbstractScheduleDataModel() = default;

// The first day number of each week in the index; built from {0, 7} this gives {0, 7}.
QList<int> AbstractScheduleDataModel::programFirstDays() const
{
    QList<int> firstDays;
    for (const QList<int> &week : m_timeProgramIndex)
        firstDays.append(week.value(0));
    return firstDays;
}

// Without a unit the title is built from an empty name; both ids go through qtTrId.
void AbstractScheduleDataModel::setTexts(const char *titleId, const char *descriptionId)
{
    const QString unitName = m_currentFunctionUnit ? m_currentFunctionUnit->getName() : QString();
    setTitle(unitScreenTitle(unitName, qtTrId(titleId)));
    setDescription(qtTrId(descriptionId));
}

// Null when there is no unit or it is not an IConsumer; every caller checks.
ITimeProgram *AbstractScheduleDataModel::timeProgram() const
{
    auto *consumer = dynamic_cast<IConsumer *>(m_currentFunctionUnit);
    return consumer ? consumer->getTimeProgram() : nullptr;
}

// The index must exist before populateTimePrograms, which picks schedule 0 on its own when there
// is exactly one; a negative fixedProgram leaves the selection as it was.
void AbstractScheduleDataModel::initializePrograms(const QList<int> &firstDays, bool setpointsAvailable,
                                                   int fixedProgram)
{
    m_timeProgramIndex.clear();
    for (int firstDay : firstDays)
        m_timeProgramIndex.append(createWeekIndex(firstDay));
    if (fixedProgram >= 0)
        setSelectedSchedule(fixedProgram);
    populateTimePrograms();
    setSetpointsAvailable(setpointsAvailable);
    updateActivityTemperatures();
    updateActivityNames();
}

void AbstractScheduleDataModel::onEntry()
{
    DataModel::onEntry();
    if (ITimeProgram *program = timeProgram())
        program->refresh();
    // The program is refreshed before initializeTimePrograms runs, and the schedule count is taken
    // from the index that call leaves.
    initializeTimePrograms();
    setNumberOfSchedules(m_timeProgramIndex.size());
    updateFollowedSchedule();
    populateTimePrograms();
    updateScheduleList();
    publishProperties();
}

void AbstractScheduleDataModel::onExit()
{
    // Stopped so that a pending day load does not run after the page is left.
    m_loadTimer.stop();
    DataModel::onExit();
}

bool AbstractScheduleDataModel::isRelatedToNode(INode *node)
{
    return isUnitOfNode(m_currentFunctionUnit, node);
}

bool AbstractScheduleDataModel::isRelatedToFunctionUnit(IFunctionUnit *functionUnit)
{
    // A null unit never matches, even when the model has none.
    return functionUnit && functionUnit == m_currentFunctionUnit;
}

void AbstractScheduleDataModel::populateTimePrograms()
{
    if (m_timeProgramIndex.size() == 1 && m_selectedSchedule < 0)
        setSelectedSchedule(0);
    // Nothing is loaded without a unit, a schedule and a day; the log shows which is missing.
    if (!m_currentFunctionUnit || m_selectedSchedule < 0 || m_selectedDay < 0) {
        LOGF(LogLevel::Error,
             "Could not retrieve schedule. currentFunctionUnit != NULL: %s, selectedSchedule(): %d, "
             "timeProgramIndex.size(): %d, mSelectedDay: %d, timeProgramIndex[selectedSchedule()].size(): %s",
             trueFalse(m_currentFunctionUnit), m_selectedSchedule, int(m_timeProgramIndex.size()), m_selectedDay,
             m_selectedSchedule >= 0 && m_selectedSchedule < m_timeProgramIndex.size()
                 ? qPrintable(QString::number(m_timeProgramIndex.at(m_selectedSchedule).size()))
                 : "-");
        return;
    }
    ITimeProgram *program = timeProgram();
    if (!program)
        return;
    // Each step stores its result before the check, so a missing week or day program leaves that
    // member null and the later steps undone.
    m_weekTimeProgram = program->getWeekTimeProgram(uint8_t(m_selectedSchedule));
    if (!m_weekTimeProgram)
        return;
    updateActivityNames();
    updateActivityTemperatures();
    m_dayTimeProgram = m_weekTimeProgram->getDayTimeProgram(uint8_t(m_selectedDay));
    if (!m_dayTimeProgram)
        return;
    // Loads the day's switch points before updateScheduleList reads them.
    m_dayTimeProgram->read();
}

void AbstractScheduleDataModel::updateActivityNames()
{
    if (m_weekTimeProgram)
        setActivityNames(m_weekTimeProgram->activityNames());
}

void AbstractScheduleDataModel::updateActivityTemperatures()
{
    QVariantList temperatures;
    if (m_weekTimeProgram) {
        for (double temperature : m_weekTimeProgram->activitySetPoints())
            temperatures.append(temperature);
    }
    setActivityTemperatures(temperatures);
}

void AbstractScheduleDataModel::updateScheduleList()
{
    if (!m_dayTimeProgram)
        return;
    // Emptied first, so that the page sees a change when the same switch
    // points come back.
    setScheduleList({});
    QList<QObject *> switchPoints;
    // dynamic_cast turns each switch point into the QObject the page binds to; a switch point that
    // is not a QObject becomes null in the list.
    for (ITimeProgramSwitchPoint *switchPoint : m_dayTimeProgram->getSwitchPoints())
        switchPoints.append(dynamic_cast<QObject *>(switchPoint));
    setScheduleList(switchPoints);
}

void AbstractScheduleDataModel::loadCurrentTimeProgram()
{
    populateTimePrograms();
    updateScheduleList();
    publishProperties();
}

// A schedule change loads at once; a day change, below, waits for the timer.
void AbstractScheduleDataModel::selectSchedule(int index)
{
    setSelectedSchedule(index);
    loadCurrentTimeProgram();
}

void AbstractScheduleDataModel::selectDay(int index)
{
    m_selectedDay = index;
    m_loadTimer.start(LoadDelayMs);
}

void AbstractScheduleDataModel::storeDay()
{
    // Only called with a day program, as each caller checks; the read-back after the write
    // reassigns the day program and its switch points.
    m_dayTimeProgram->write();
    populateTimePrograms();
    updateScheduleList();
    publishProperties();
}

int AbstractScheduleDataModel::addScheduleEntry()
{
    if (!m_dayTimeProgram)
        return -1;
    // The index comes from addSwitchPoint, before the day is written and read back.
    const int index = m_dayTimeProgram->addSwitchPoint();
    storeDay();
    return index;
}

void AbstractScheduleDataModel::deleteScheduleEntry(int index)
{
    if (!m_dayTimeProgram)
        return;
    m_dayTimeProgram->removeSwitchPointAt(index);
    storeDay();
}

int AbstractScheduleDataModel::setScheduleEntryTime(int index, int hour, int minute)
{
    if (!m_dayTimeProgram)
        return -1;
    ITimeProgramSwitchPoint *switchPoint = m_dayTimeProgram->getSwitchPoint(index);
    if (switchPoint) {
        switchPoint->setHour(hour);
        switchPoint->setMinute(minute);
    }
    storeDay();
    // storeDay can leave the day program null, so it is checked again after the write.
    if (!switchPoint || !m_dayTimeProgram)
        return -1;
    // The read-back may hand the time to another switch point object: the
    // one now holding the time is the edited one. The day keeps times unique.
    const QList<ITimeProgramSwitchPoint *> switchPoints = m_dayTimeProgram->getSwitchPoints();
    // Example: moving the switch point at index 2 to 06:30 when the read-back puts it first
    // returns 0; without a match the old object's index is returned.
    for (int i = 0; i < switchPoints.size(); ++i) {
        if (switchPoints.at(i) && switchPoints.at(i)->hour() == hour && switchPoints.at(i)->minute() == minute)
            return i;
    }
    return m_dayTimeProgram->indexOf(switchPoint);
}

void AbstractScheduleDataModel::setScheduleEntryActivity(int index, int activity)
{
    if (!m_dayTimeProgram)
        return;
    if (ITimeProgramSwitchPoint *switchPoint = m_dayTimeProgram->getSwitchPoint(index)) {
        switchPoint->setActivityNumber(activity);
        // The activity's setpoint is copied only for an index within the activity list; otherwise
        // just the number is set.
        if (activity >= 0 && activity < m_activityTemperatures.size())
            switchPoint->setValue(m_activityTemperatures.at(activity).toDouble());
    }
    storeDay();
}

void AbstractScheduleDataModel::setScheduleEntryTemperature(int index, double temperature)
{
    if (!m_dayTimeProgram)
        return;
    if (ITimeProgramSwitchPoint *switchPoint = m_dayTimeProgram->getSwitchPoint(index))
        switchPoint->setValue(temperature);
    storeDay();
}

void AbstractScheduleDataModel::copyScheduleToDays(int day)
{
    // Day must be 0 to 6; only the current day is copied, to that one day, and the notice appears
    // only when copyDay reports success.
    if (!m_weekTimeProgram || !m_dayTimeProgram || day < 0 || day >= DaysPerWeek)
        return;
    if (m_weekTimeProgram->copyDay(m_dayTimeProgram->getDay(), {uint8_t(day)}))
        showNotification(qtTrId("SCHEDULE_COPIED_NOTIFICATION"));
}

void AbstractScheduleDataModel::showNotification(const QString &text)
{
    setNotificationText(0, text, NotificationMs);
}

void AbstractScheduleDataModel::showUnitMenu(const QString &menuName)
{
    MenuDescription *description = MenuDescriptionManager::instance().findMenuDescription(menuName);
    if (!description)
        return;
    openScreen(std::make_shared<FunctionUnitWidgetDataModel>(m_currentFunctionUnit, description),
               description->screenName());
}

// This and the setters below emit only when the value changes, which is why updateScheduleList
// empties the list first.
void AbstractScheduleDataModel::setScheduleList(const QList<QObject *> &scheduleList)
{
    if (m_scheduleList == scheduleList)
        return;
    m_scheduleList = scheduleList;
    emit scheduleListChanged(m_scheduleList);
}

void AbstractScheduleDataModel::setActivityNames(const QStringList &activityNames)
{
    if (m_activityNames == activityNames)
        return;
    m_activityNames = activityNames;
    emit activityNamesChanged(m_activityNames);
}

void AbstractScheduleDataModel::setActivityTemperatures(const QVariantList &activityTemperatures)
{
    if (m_activityTemperatures == activityTemperatures)
        return;
    m_activityTemperatures = activityTemperatures;
    emit activityTemperaturesChanged(m_activityTemperatures);
}

void AbstractScheduleDataModel::setSetpointsAvailable(bool setpointsAvailable)
{
    if (m_setpointsAvailable == setpointsAvailable)
        return;
    m_setpointsAvailable = setpointsAvailable;
    emit setpointsAvailableChanged(m_setpointsAvailable);
}

void AbstractScheduleDataModel::setSelectedSchedule(int selectedSchedule)
{
    if (m_selectedSchedule == selectedSchedule)
        return;
    m_selectedSchedule = selectedSchedule;
    emit selectedScheduleChanged(m_selectedSchedule);
}

void AbstractScheduleDataModel::updateFollowedSchedule()
{
    int followed = -1;
    ITimeProgram *program = timeProgram();
    // Followed only with more than one program and a selected program below the count, otherwise
    // -1; two programs with 1 selected give 1, with 5 selected give -1.
    if (program && m_timeProgramIndex.size() > 1) {
        const int selected = program->getSelectedProgram();
        if (selected < m_timeProgramIndex.size())
            followed = selected;
    }
    if (m_followedSchedule == followed)
        return;
    m_followedSchedule = followed;
    emit followedScheduleChanged(m_followedSchedule);
}

void AbstractScheduleDataModel::setNumberOfSchedules(int numberOfSchedules)
{
    if (m_numberOfSchedules == numberOfSchedules)
        return;
    m_numberOfSchedules = numberOfSchedules;
    emit numberOfSchedulesChanged(m_numberOfSchedules);
}
