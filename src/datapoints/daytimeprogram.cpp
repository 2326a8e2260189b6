/*
 * Manages one day of a time program as an ordered list of switch points drawn from a fixed pool
 * held in m_switchPointPool. m_switchPoints holds the pool entries in use, sorted by hour and
 * minute. Any hour or minute change of a pool entry runs validateSwitchPointTimeSettings at once,
 * which moves a colliding entry to a free time and re-sorts. m_checksHeld, set through HeldChecks,
 * suspends that check while a slot is read from bytes or moved by repairCollision. The day travels
 * as one byte block through the metadatapoint at m_dayObjectIndex: a count byte, then each switch
 * point's slot, zero-padded to kDataSize.
 */
#include "datapoints/daytimeprogram.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "foundation/logger.h"

#include <QMap>
#include <QSet>

namespace {

int timeKey(const ITimeProgramSwitchPoint *switchPoint)
{
    // Unique per time because a minute is below 256, and the order of keys is the order of times.
    // Example: 06:30 gives 6 × 256 + 30 = 1566.
    return switchPoint->hour() * 256 + switchPoint->minute();
}

// In time order; of several at one time only the last one stays.
QList<ITimeProgramSwitchPoint *> sortedByTime(const QList<ITimeProgramSwitchPoint *> &switchPoints)
{
    // QMap iterates in key order, and insert replaces the value of an existing key.
    QMap<int, ITimeProgramSwitchPoint *> byTime;
    for (ITimeProgramSwitchPoint *switchPoint : switchPoints)
        byTime.insert(timeKey(switchPoint), switchPoint);
    return byTime.values();
}

// Holds the day's time checks back for as long as it lives.
class HeldChecks
{
public:
    // Remembers the previous value and restores it, so a guard opened while checks are already
    // held leaves them held when it ends.
    explicit HeldChecks(bool &held)
        : m_held(held)
        , m_before(held)
    {
        m_held = true;
    }
    ~HeldChecks() { m_held = m_before; }
    HeldChecks(const HeldChecks &) = delete;
    HeldChecks &operator=(const HeldChecks &) = delete;

private:
    bool &m_held;
    bool m_before;
};

} // namespace

DayTimeProgram::DayTimeProgram(IFunctionUnit *pool, int dayObjectIndex, uint8_t day, SwitchPointPool switchPoints)
    : m_pool(pool)
    , m_dayObjectIndex(dayObjectIndex)
    , m_day(day)
    , m_switchPointPool(std::move(switchPoints))
{
    // Connects each pool entry that is a TimeProgramSwitchPoint. A pool shorter than kSwitchPoints
    // logs once per missing position, and other entries get no time checks. The direct connection
    // runs the check inside setHour or setMinute, before the setter returns.
    for (int position = 0; position < kSwitchPoints; ++position) {
        if (position >= int(m_switchPointPool.size())) {
            LOGF(LogLevel::Error, "Switchpoint pool size mismatch, expected %d switchpoint, got, %d switchpoints",
                 kSwitchPoints, int(m_switchPointPool.size()));
            continue;
        }
        auto *switchPoint = dynamic_cast<TimeProgramSwitchPoint *>(m_switchPointPool[position].get());
        if (!switchPoint) {
            LOGF(LogLevel::Error, "Switchpoint pool contains illegal nullptrs!");
            continue;
        }
        connect(switchPoint, &TimeProgramSwitchPoint::hourChanged, this,
                &DayTimeProgram::validateSwitchPointTimeSettings, Qt::DirectConnection);
        connect(switchPoint, &TimeProgramSwitchPoint::minuteChanged, this,
                &DayTimeProgram::validateSwitchPointTimeSettings, Qt::DirectConnection);
    }
}

DayTimeProgram::~DayTimeProgram() = default;

void DayTimeProgram::copyFrom(const IDayTimeProgram &other)
{
    fromByteArray(other.toByteArray());
}

QByteArray DayTimeProgram::toByteArray() const
{
    QByteArray bytes;
    bytes.reserve(kDataSize);
    // The count byte comes first; padding and the final left() make the block exactly kDataSize
    // bytes, whatever the slots add up to.
    bytes.append(char(m_switchPoints.size()));
    for (const ITimeProgramSwitchPoint *switchPoint : m_switchPoints)
        bytes.append(switchPoint->toByteArray());
    if (bytes.size() < kDataSize)
        bytes.append(QByteArray(kDataSize - bytes.size(), '\0'));
    return bytes.left(kDataSize);
}

void DayTimeProgram::fromByteArray(const QByteArray &bytes)
{
    // Cleared first, so a block of the wrong size or count leaves the day with no switch points.
    m_switchPoints.clear();
    if (bytes.size() != kDataSize)
        return;
    // A count above the six slots is no day this program can hold.
    const int count = int8_t(bytes[0]);
    if (count < 1 || count > kSwitchPoints)
        return;

    // Slots are taken from the pool in position order. Each one is repaired against the slots read
    // before it, so slots with equal times end at different times. Example: two slots at 06:00
    // become 06:00 and 06:10.
    for (int i = 0; i < count && i < int(m_switchPointPool.size()); ++i) {
        ITimeProgramSwitchPoint *switchPoint = m_switchPointPool[i].get();
        if (!switchPoint)
            continue;
        {
            // A slot's time is checked once it is whole: checked between hour
            // and minute, a slot could be moved off the time it carries.
            HeldChecks held(m_checksHeld);
            switchPoint->fromByteArray(
                bytes.mid(1 + ITimeProgramSwitchPoint::SlotSize * i, ITimeProgramSwitchPoint::SlotSize));
        }
        repairCollision(switchPoint);
        m_switchPoints.append(switchPoint);
        // Sorted in place: a read announces no list of its own.
        m_switchPoints = sortedByTime(m_switchPoints);
    }
}

bool DayTimeProgram::write()
{
    IMetaDataPoint *dataPoint = m_pool ? m_pool->getMetaDataPoint(m_dayObjectIndex, -1) : nullptr;
    if (!dataPoint || !dataPoint->writeRaw(toByteArray()))
        return false;
    // written is emitted only after writeRaw succeeds.
    emit written();
    return true;
}

bool DayTimeProgram::read()
{
    IMetaDataPoint *dataPoint = m_pool ? m_pool->getMetaDataPoint(m_dayObjectIndex, -1) : nullptr;
    if (!dataPoint)
        return false;
    bool ok = false;
    const QByteArray bytes = dataPoint->readRaw(&ok, 0);
    // A failed read leaves the list as it was; a successful one replaces it, even with an empty
    // day.
    if (ok)
        fromByteArray(bytes);
    return ok;
}

int DayTimeProgram::addSwitchPoint()
{
    // Returns -1 when the day is full or every pool entry is already in use.
    if (m_switchPoints.size() >= kSwitchPoints)
        return -1;
    ITimeProgramSwitchPoint *added = nullptr;
    // Takes the first unused pool entry, in pool order.
    for (const auto &candidate : m_switchPointPool) {
        if (candidate && !m_switchPoints.contains(candidate.get())) {
            added = candidate.get();
            break;
        }
    }
    if (!added)
        return -1;

    // A free switch point keeps the values it had: a new one starts at its
    // defaults, a removed one where it was.
    repairCollision(added);
    // The entry is repaired before it joins the list, then the list is re-sorted and announced;
    // the index returned is its place in the sorted list. Example: with 06:00 in use and a free
    // entry at 06:00, the entry becomes 06:10 and gets index 1.
    setSwitchPoints(sortedByTime(QList<ITimeProgramSwitchPoint *>(m_switchPoints) << added));
    return indexOf(added);
}

bool DayTimeProgram::removeSwitchPoint(ITimeProgramSwitchPoint *switchPoint)
{
    return removeSwitchPointAt(indexOf(switchPoint));
}

bool DayTimeProgram::removeSwitchPointAt(int index)
{
    if (index < 0 || index >= m_switchPoints.size())
        return false;
    // Works on a copy, so setSwitchPoints sees a different list and emits switchPointsChanged.
    QList<ITimeProgramSwitchPoint *> remaining = m_switchPoints;
    remaining.removeAt(index);
    setSwitchPoints(remaining);
    return true;
}

ITimeProgramSwitchPoint *DayTimeProgram::getSwitchPoint(int index) const
{
    return index >= 0 && index < m_switchPoints.size() ? m_switchPoints.at(index) : nullptr;
}

int DayTimeProgram::indexOf(ITimeProgramSwitchPoint *switchPoint) const
{
    return m_switchPoints.indexOf(switchPoint);
}

ITimeProgramSwitchPoint *DayTimeProgram::getActiveSwitchPoint(const QTime &time) const
{
    // The active switch point is the last one strictly before the time, compared by hour and
    // minute only. Example: with 06:00 and 08:00, at exactly 08:00 the active one is still 06:00;
    // before 06:00 there is none.
    ITimeProgramSwitchPoint *active = nullptr;
    for (ITimeProgramSwitchPoint *switchPoint : m_switchPoints) {
        if (switchPoint->hour() < time.hour() ||
            (switchPoint->hour() == time.hour() && switchPoint->minute() < time.minute()))
            active = switchPoint;
    }
    return active;
}

ITimeProgramSwitchPoint *DayTimeProgram::getNextSwitchPoint(const QTime &time) const
{
    // Null after the last switch point, since getSwitchPoint refuses the index past the end; with
    // none active, the first one is next.
    if (ITimeProgramSwitchPoint *active = getActiveSwitchPoint(time))
        return getSwitchPoint(indexOf(active) + 1);
    return getSwitchPoint(0);
}

void DayTimeProgram::setSwitchPoints(const QList<ITimeProgramSwitchPoint *> &switchPoints)
{
    // Emits only on a real change, so re-sorting an already sorted list announces nothing.
    if (switchPoints == m_switchPoints)
        return;
    m_switchPoints = switchPoints;
    emit switchPointsChanged(m_switchPoints);
}

void DayTimeProgram::validateSwitchPointTimeSettings()
{
    // Skipped while checks are held, so a slot that is half-read or half-moved is neither repaired
    // nor sorted.
    if (m_checksHeld)
        return;
    if (auto *switchPoint = qobject_cast<TimeProgramSwitchPoint *>(sender()))
        repairCollision(switchPoint);
    // The list is re-sorted after the repair, since the changed time may have moved the entry past
    // a neighbour.
    setSwitchPoints(sortedByTime(m_switchPoints));
}

bool DayTimeProgram::repairCollision(ITimeProgramSwitchPoint *switchPoint)
{
    // Times of every other switch point in use. The given one need not be in the list, since
    // addSwitchPoint repairs it before it joins.
    QSet<int> occupied;
    for (const ITimeProgramSwitchPoint *other : qAsConst(m_switchPoints)) {
        if (other != switchPoint)
            occupied.insert(timeKey(other));
    }

    int hour = switchPoint->hour();
    int minute = switchPoint->minute();
    bool moved = false;
    // Steps forward ten minutes at a time, wrapping from 23:5x to 00:0x, until the time is free.
    // Example: 23:55, with 23:55 and 00:05 taken, becomes 00:15. The loop ends because the list
    // holds at most kSwitchPoints times, while the steps reach 144 different ones.
    while (occupied.contains(hour * 256 + minute)) {
        minute += 10;
        if (minute >= 60) {
            minute -= 60;
            ++hour;
            if (hour == 24)
                hour = 0;
        }
        moved = true;
    }
    if (moved) {
        // Hour and minute move as one: a check between the two would see a
        // time the switch point never meant to take.
        HeldChecks held(m_checksHeld);
        switchPoint->setHour(hour);
        switchPoint->setMinute(minute);
    }
    return moved;
}
