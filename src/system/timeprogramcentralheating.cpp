/*
 * Builds a zone's heating and cooling weeks and keeps their activity names and temperatures
 * current. The constructor reads the activities, then appends three heating weeks and one cooling
 * week. Each week holds the addresses of its lists, so later rebuilds refill those same lists. All
 * zones share one static refresh timer, with an injectable clock and name provider. Only
 * getCurrentWeekTimeProgram and getActivityNames consult that timer, so a zone asked within the
 * interval after any zone's refresh serves its lists unchanged. Two layouts of activity datapoints
 * are handled: the per-zone block at the zone's sub-indexes, and the two-activity pair with fixed
 * indexes.
 */
#include "system/timeprogramcentralheating.h"

#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "dictionary/datapointindexes.h"
#include "system/functionunitmapper.h"
#include "system/iactivitynameprovider.h"
#include "system/zonefunctionunit.h"

#include <QElapsedTimer>

#include <limits>

namespace {

constexpr int HeatingFirstDayObject = 0x3431;
constexpr int FirstCoolingDayObject = 0x3446;
constexpr int HeatingPrograms = 3;

constexpr uint16_t ZoneSelectedSchedule = 0x3458;
constexpr uint8_t HeatingModeCooling = 2;
constexpr uint16_t UserActivitySwitches[] = {0x5431, 0x5418, 0x3471};
constexpr uint16_t FirstActivitySetPoint = 0x3425;  // of the two-activity form
constexpr uint16_t SecondActivitySetPoint = 0x3426; // listed first
constexpr uint16_t FallbackActivities = 0x5401;

// The process-wide refresh timer of all zones.
struct RefreshTimer
{
    // Swappable through setClock, which also clears `started` so the next ask refreshes at once.
    TimeProgramCentralHeating::Clock clock;
    qint64 startedAt = 0;
    bool started = false;
    IActivityNameProvider *provider = nullptr;
};

TimeProgramCentralHeating::Clock systemClock()
{
    return [] {
        // One static timer inside the closure type, shared by every copy of this clock. It starts
        // on the first call, so the first reading is about 0.
        static QElapsedTimer elapsed;
        if (!elapsed.isValid())
            elapsed.start();
        return elapsed.elapsed();
    };
}

RefreshTimer &refreshTimer()
{
    // A function-local static, built on first use with the system clock. Every zone and the static
    // setters reach the same instance.
    static RefreshTimer timer {systemClock()};
    return timer;
}

// The value, or not-a-number when it does not read: a placeholder that keeps
// the following activities at their places.
double valueOrPlaceholder(IMetaDataPointNumeric *dataPoint)
{
    // A null datapoint, or one whose read fails, yields NaN. For example, if the second of six
    // activities is missing, the list reads [v0, NaN, v2, ...] instead of shifting v2 into the
    // second place.
    if (!dataPoint)
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double value = dataPoint->getValue(&ok, 0);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

TimeProgramCentralHeating::TimeProgramCentralHeating(ZoneFunctionUnit *unit)
    : BaseTimeProgram(HeatingFirstDayObject)
    , m_unit(unit)
{
    updateActivities();
    for (int program = 0; program < HeatingPrograms; ++program) {
        // Each program's first day object lies 7 past the previous one: 0x3431, 0x3438 and 0x343F.
        appendWeek<TimeProgramSwitchPoint>(m_unit, HeatingFirstDayObject + 7 * program, &m_heatingNames,
                                           &m_heatingSetPoints);
    }
    // This week is appended after the three heating weeks, so it sits at program number 3, the
    // CoolingProgram constant.
    appendWeek<TimeProgramSwitchPoint>(m_unit, FirstCoolingDayObject, &m_coolingNames, &m_coolingSetPoints);
}

// The body runs before this class's lists are destroyed, while the base's week container would
// otherwise be destroyed only after them.
TimeProgramCentralHeating::~TimeProgramCentralHeating()
{
    // The weeks point at the lists below.
    m_weekTimePrograms.clear();
}

void TimeProgramCentralHeating::setClock(Clock clock)
{
    RefreshTimer &timer = refreshTimer();
    timer.clock = clock ? std::move(clock) : systemClock();
    timer.started = false;
}

void TimeProgramCentralHeating::setActivityNameProvider(IActivityNameProvider *provider)
{
    refreshTimer().provider = provider;
}

void TimeProgramCentralHeating::resetForTesting()
{
    setClock(nullptr);
    setActivityNameProvider(nullptr);
}

void TimeProgramCentralHeating::refreshWhenStale()
{
    RefreshTimer &timer = refreshTimer();
    const qint64 now = timer.clock();
    // The interval is inclusive. Started at 1000 ms, a call at 31000 still counts as fresh, and
    // one at 31001 refreshes.
    if (timer.started && now - timer.startedAt <= RefreshIntervalMs)
        return;
    refresh();
    // `now` was read before refresh(), so the time spent refreshing counts toward the next
    // interval.
    timer.startedAt = now;
    timer.started = true;
}

IWeekTimeProgram *TimeProgramCentralHeating::getWeekTimeProgram(uint8_t program)
{
    // A null unit counts as unable to cool. Every other program number, including those out of
    // range, goes to the base.
    if (program == CoolingProgram && !(m_unit && m_unit->isCoolingSupported()))
        return nullptr;
    return BaseTimeProgram::getWeekTimeProgram(program);
}

uint8_t TimeProgramCentralHeating::getSelectedProgram()
{
    return readSelectedProgram(m_unit, ZoneSelectedSchedule);
}

void TimeProgramCentralHeating::setSelectedProgram(uint8_t program)
{
    writeSelectedProgram(m_unit, ZoneSelectedSchedule, program);
}

uint8_t TimeProgramCentralHeating::getCurrentProgram()
{
    auto *heatingMode =
        m_unit ? dynamic_cast<IMetaDataPointEnum *>(m_unit->getMetaDataPoint(DatapointIndex::ZoneHeatingMode, -1))
               : nullptr;
    if (heatingMode) {
        bool ok = false;
        // The cooling program is chosen only when the mode reads exactly HeatingModeCooling and
        // the read succeeded. Any other case, including a missing enum, falls back to the selected
        // schedule.
        if (heatingMode->getValue(&ok, 0) == HeatingModeCooling && ok)
            return CoolingProgram;
    }
    return getSelectedProgram();
}

QString TimeProgramCentralHeating::getProgramName(uint8_t program)
{
    return selectedProgramName(m_unit, ZoneSelectedSchedule, program);
}

IWeekTimeProgram *TimeProgramCentralHeating::getCurrentWeekTimeProgram()
{
    // May first refresh the names and temperatures when the shared timer has run out.
    refreshWhenStale();
    return getWeekTimeProgram(getCurrentProgram());
}

QStringList TimeProgramCentralHeating::getActivityNames(uint8_t program)
{
    refreshWhenStale();
    // Any program number of 3 or more, not only CoolingProgram, gets the cooling names.
    return program >= HeatingPrograms ? m_coolingNames : m_heatingNames;
}

int TimeProgramCentralHeating::firstActivitySubIndex()
{
    const int zone = m_unit ? m_unit->getSubIndex() : 0;
    // Example: with ActivityCount activities per zone, zone 1 starts at sub-index 1 and zone 2 at
    // ActivityCount + 1. A sub-index of 0 or less gives 0, which selects the two-activity form
    // below.
    return zone >= 1 ? ZoneFunctionUnit::ActivityCount * (zone - 1) + 1 : 0;
}

std::vector<IMetaDataPointNumeric *> TimeProgramCentralHeating::getActivitySetPoints(uint8_t program)
{
    std::vector<IMetaDataPointNumeric *> setPoints;
    if (!m_unit)
        return setPoints;
    auto numeric = [this](uint16_t index, int subIndex) {
        return dynamic_cast<IMetaDataPointNumeric *>(m_unit->getMetaDataPoint(index, subIndex));
    };
    const int first = firstActivitySubIndex();
    // The per-zone form is used only when the zone's first heating set point exists as a numeric
    // datapoint. The same test is made in updateActivities, so both methods pick the same layout.
    if (first > 0 && numeric(DatapointIndex::HeatingSetPoints, first)) {
        const uint16_t index =
            program < HeatingPrograms ? DatapointIndex::HeatingSetPoints : DatapointIndex::CoolingSetPoints;
        for (int activity = 0; activity < ZoneFunctionUnit::ActivityCount; ++activity)
            setPoints.push_back(numeric(index, first + activity));
    } else if (m_unit->getMetaDataPoint(FirstActivitySetPoint, -1)) {
        // Pushed second then first, matching the order of the temperature list in
        // updateActivities. A unit with neither layout gets an empty list.
        setPoints.push_back(numeric(SecondActivitySetPoint, -1));
        setPoints.push_back(numeric(FirstActivitySetPoint, -1));
    }
    return setPoints;
}

QStringList TimeProgramCentralHeating::activityNameTexts(bool cooling)
{
    IActivityNameProvider *provider = refreshTimer().provider;
    // An injected provider wins; otherwise the function-unit registry is used only if it
    // implements the provider interface.
    if (!provider)
        provider = dynamic_cast<IActivityNameProvider *>(FunctionUnitMapper::instance());
    if (!provider)
        return {};
    QStringList texts;
    const QVector<IMetaDataPointString *> names =
        cooling ? provider->getCoolingActivityNameDataPoints() : provider->getHeatingActivityNameDataPoints();
    for (IMetaDataPointString *name : names)
        texts.append(name ? name->getValueAsString(0) : QString());
    return texts;
}

void TimeProgramCentralHeating::updateActivities()
{
    // The lists are rebuilt in place: the switch points hold them.
    m_heatingNames.clear();
    m_heatingSetPoints.clear();
    m_coolingNames.clear();
    m_coolingSetPoints.clear();
    if (!m_unit)
        return;
    auto numeric = [this](uint16_t index, int subIndex) {
        return dynamic_cast<IMetaDataPointNumeric *>(m_unit->getMetaDataPoint(index, subIndex));
    };
    auto enumeration = [this](uint16_t index) {
        return dynamic_cast<IMetaDataPointEnum *>(m_unit->getMetaDataPoint(index, -1));
    };

    const int first = firstActivitySubIndex();
    // Six-activity form: the names come from the provider, and temperatures are read only when a
    // user-activity switch is on. With all switches off, every list stays empty here and the names
    // come from the fallback below.
    if (first > 0 && numeric(DatapointIndex::HeatingSetPoints, first)) {
        // Six activities, the user's own among them, when any switch is on.
        bool userActivities = false;
        for (uint16_t index : UserActivitySwitches) {
            if (IMetaDataPointEnum *on = enumeration(index)) {
                bool ok = false;
                // Any switch reading above 0 turns the user activities on. The read's `ok` is not
                // checked, and a switch already found on stays on.
                userActivities = on->getValue(&ok, 0) > 0 || userActivities;
            }
        }
        if (userActivities) {
            m_heatingNames = activityNameTexts(false);
            m_coolingNames = activityNameTexts(true);
            for (int activity = 0; activity < ZoneFunctionUnit::ActivityCount; ++activity) {
                m_heatingSetPoints.append(
                    valueOrPlaceholder(numeric(DatapointIndex::HeatingSetPoints, first + activity)));
                m_coolingSetPoints.append(
                    valueOrPlaceholder(numeric(DatapointIndex::CoolingSetPoints, first + activity)));
            }
        }
    } else if (m_unit->getMetaDataPoint(FirstActivitySetPoint, -1)) {
        if (IMetaDataPointEnum *activity = enumeration(DatapointIndex::ZoneCurrentActivity))
            m_heatingNames = QStringList {activity->getDescriptionOfValue(1), activity->getDescriptionOfValue(2)};
        m_heatingSetPoints.append(valueOrPlaceholder(numeric(SecondActivitySetPoint, -1)));
        m_heatingSetPoints.append(valueOrPlaceholder(numeric(FirstActivitySetPoint, -1)));
    }
    // Applies when no form filled the heating names, including an empty list from the provider.
    // Both lists get the same two names, and the temperature lists are left as they are.
    if (m_heatingNames.isEmpty()) {
        if (IMetaDataPointEnum *fallback = enumeration(FallbackActivities)) {
            m_heatingNames = QStringList {fallback->getDescriptionOfValue(0), fallback->getDescriptionOfValue(1)};
            m_coolingNames = m_heatingNames;
        }
    }
}
