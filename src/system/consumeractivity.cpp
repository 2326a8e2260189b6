/*
 * Reads a consumer's activity straight from the datapoint pool and time program on every call.
 * Modes are read as enumerations. Holiday and short temperature change are timestamps compared
 * with the local time provider's now. The program counts only while the current mode is
 * scheduling. getActivityEndTime picks its source by current mode, getActivityEndTimeString
 * formats the result, and isHolidayRunning is derived from that string. A missing pool or
 * datapoint, or a failed read, gives -1, 0, empty text or an invalid date instead of an error.
 */
#include "system/consumeractivity.h"

#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "datapoints/iweektimeprogram.h"
#include "dictionary/datapointindexes.h"
#include "foundation/localtimeprovider.h"
#include "system/isubindexeddatapointpool.h"

#include <QLocale>

namespace {

// These are the current-mode values this code tells apart. Any other value gives no end time, and
// only Scheduling gives a week program or program name.
constexpr int32_t Scheduling = 0;
constexpr int32_t Antifrost = 2;
constexpr int32_t ShortTemperatureChange = 3;

QDateTime now()
{
    return LocalTimeProvider::instance().currentDateTime();
}

// A date that is not set lies before every real one.
bool isEarlier(const QDateTime &first, const QDateTime &second)
{
    // Nothing is earlier than an unset date, so an unset end never counts as still ahead.
    if (!second.isValid())
        return false;
    return !first.isValid() || first < second;
}

} // namespace

ConsumerActivity::ConsumerActivity(ISubindexedDatapointPool *pool, ITimeProgram *timeProgram)
    : m_pool(pool)
    , m_timeProgram(timeProgram)
{}

IMetaDataPoint *ConsumerActivity::metaDataPoint(uint16_t objectIndex, int subIndex) const
{
    // Without a pool every lookup is null, so every reader returns its empty value.
    return m_pool ? m_pool->getMetaDataPoint(objectIndex, subIndex) : nullptr;
}

int32_t ConsumerActivity::enumValueOrMinusOne(uint16_t objectIndex, int subIndex) const
{
    auto *enumeration = dataPoint<IMetaDataPointEnum>(objectIndex, subIndex);
    if (!enumeration)
        return -1;
    bool ok = false;
    // The value is read into 8 bits, so the result is 0 to 255, or -1.
    const uint8_t value = enumeration->getValue(&ok, 0);
    return ok ? value : -1;
}

QString ConsumerActivity::enumValueText(uint16_t objectIndex) const
{
    auto *enumeration = dataPoint<IMetaDataPointEnum>(objectIndex);
    return enumeration ? enumeration->getValueDescription(0) : QString();
}

QDateTime ConsumerActivity::timestamp(uint16_t objectIndex) const
{
    auto *date = dataPoint<IMetaDataPointTimestamp>(objectIndex);
    if (!date)
        return QDateTime();
    bool ok = false;
    const KVODate value = date->getValue(&ok, 0);
    return ok ? value.toQDateTime() : QDateTime();
}

QString ConsumerActivity::numericText(uint16_t objectIndex, int subIndex) const
{
    auto *number = dataPoint<IMetaDataPointNumeric>(objectIndex, subIndex);
    return number ? number->getValueAsString(0) : QString();
}

int32_t ConsumerActivity::hotWaterDemandState()
{
    if (!hasDemand())
        return 0;
    // 5 for a demand, 6 when the second flag is also set. The kind supplies both tests.
    return hasSecondDemandFlag() ? 6 : 5;
}

IWeekTimeProgram *ConsumerActivity::getCurrentWeekTimeProgram()
{
    // Only a scheduling current mode follows a week program. In any other mode there are no switch
    // points.
    if (!m_timeProgram || getCurrentMode() != Scheduling)
        return nullptr;
    return m_timeProgram->getCurrentWeekTimeProgram();
}

ITimeProgramSwitchPoint *ConsumerActivity::getCurrentSwitchPoint()
{
    IWeekTimeProgram *week = getCurrentWeekTimeProgram();
    // Both switch points are looked up against the provider's time at the moment of the call.
    return week ? week->getActiveSwitchPoint(now()) : nullptr;
}

ITimeProgramSwitchPoint *ConsumerActivity::getNextSwitchPoint()
{
    IWeekTimeProgram *week = getCurrentWeekTimeProgram();
    return week ? week->getNextSwitchPoint(now()) : nullptr;
}

uint8_t ConsumerActivity::getCurrentProgram()
{
    return m_timeProgram ? m_timeProgram->getCurrentProgram() : 0;
}

QString ConsumerActivity::getCurrentProgramName()
{
    if (!m_timeProgram || getCurrentMode() != Scheduling)
        return QString();
    return m_timeProgram->getCurrentProgramName();
}

QDateTime ConsumerActivity::getHolidayStart()
{
    return timestamp(getHolidayStartId());
}

QDateTime ConsumerActivity::getHolidayEnd()
{
    return timestamp(getHolidayEndId());
}

QDateTime ConsumerActivity::getShortTempChangeEnd()
{
    return timestamp(getShortTempChangeEndId());
}

bool ConsumerActivity::isHolidayScheduled()
{
    const QDateTime end = getHolidayEnd();
    // A holiday counts as scheduled while its end is still ahead and its start is set, even after
    // it has started.
    if (!end.isValid() || !isEarlier(now(), end))
        return false;
    return getHolidayStart().isValid();
}

bool ConsumerActivity::isShortTempChangeActive()
{
    return isEarlier(now(), getShortTempChangeEnd());
}

bool ConsumerActivity::isHolidayRunning()
{
    // Running depends on the end-time string. Antifrost gives a non-empty date only while the
    // start is past or unset and the end is ahead.
    return getCurrentMode() == Antifrost && !getActivityEndTimeString().isEmpty();
}

int32_t ConsumerActivity::getMode()
{
    const uint16_t index = getModeId();
    // An id of 0 means the kind has no such datapoint, and the result is -1 without a lookup.
    return index > 0 ? enumValueOrMinusOne(index) : -1;
}

int32_t ConsumerActivity::getCurrentMode()
{
    const uint16_t index = getCurrentModeId();
    return index > 0 ? enumValueOrMinusOne(index) : -1;
}

QString ConsumerActivity::getModeText()
{
    return enumValueText(getModeId());
}

QString ConsumerActivity::getCurrentModeText()
{
    return enumValueText(getCurrentModeId());
}

QString ConsumerActivity::getHeatingModeText()
{
    auto *heatingMode = dataPoint<IMetaDataPointEnum>(DatapointIndex::ZoneHeatingMode);
    // The description is looked up for the value the kind's getHeatingMode returns, not read from
    // this enumeration.
    return heatingMode ? heatingMode->getDescriptionOfValue(getHeatingMode()) : QString();
}

QDateTime ConsumerActivity::getActivityEndTime()
{
    const QDateTime current = now();
    switch (getCurrentMode()) {
    case Antifrost: {
        // A date that does not read counts as not set here.
        const QDateTime start = timestamp(getHolidayStartId());
        const QDateTime end = timestamp(getHolidayEndId());
        // Example: start yesterday and end next week gives the end. Start tomorrow gives an
        // invalid date, because the holiday has not begun.
        return isEarlier(start, current) && isEarlier(current, end) ? end : QDateTime();
    }
    case ShortTemperatureChange: {
        const QDateTime end = getShortTempChangeEnd();
        return isEarlier(current, end) ? end : QDateTime();
    }
    case Scheduling: {
        ITimeProgramSwitchPoint *next = getNextSwitchPoint();
        // A scheduled period ends at the next switch point's time. There is none without a week
        // program.
        return next ? next->switchTime() : QDateTime();
    }
    default:
        return QDateTime();
    }
}

QString ConsumerActivity::getActivityEndTimeString()
{
    const QDateTime end = getActivityEndTime();
    if (!end.isValid())
        return QString();
    switch (getCurrentMode()) {
    case Antifrost:
        // With the default locale, a holiday shows its end date, and the shorter activities show
        // weekday and time.
        return QLocale().toString(end, QStringLiteral("dd/MM/yyyy"));
    case ShortTemperatureChange:
    case Scheduling:
        return QLocale().toString(end, QStringLiteral("ddd hh:mm"));
    default:
        return QString();
    }
}
