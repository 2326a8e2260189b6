/*
 * Backs the schedule fakes with real TimeProgramSwitchPoint objects and their byte form. Each day
 * keeps the appliance's copy as raw records, which store seeds and write replaces. It also keeps
 * the shown points that pages edit, which read rebuilds from that copy sorted by minuteOfDay. A
 * week owns seven days that point at its names and set points, and FakeTimeProgram owns one week
 * per program number.
 */
#include "fakeschedule.h"

#include "datapoints/timeprogramswitchpoint.h"
#include "foundation/makeunique.h"

#include <algorithm>

namespace {

QByteArray slotBytes(const FakeDayProgram::Slot &slot, uint8_t day)
{
    TimeProgramSwitchPoint point(day, nullptr, nullptr);
    point.setHour(slot.hour);
    point.setMinute(slot.minute);
    point.setActivityNumber(slot.activity);
    point.setValue(slot.value);
    return point.toByteArray();
}

int minuteOfDay(const QByteArray &bytes)
{
    // This is the sort key for a three-byte record: its third byte, taken as unsigned. Records of
    // any other length sort as 0.
    return bytes.size() == 3 ? uint8_t(bytes.at(2)) : 0;
}

} // namespace

FakeDayProgram::FakeDayProgram(int objectIndex, uint8_t day, const QStringList *names,
                               const QList<double> *setPoints)
    : objectIndex(objectIndex)
    , m_day(day)
    , m_names(names)
    , m_setPoints(setPoints)
{}

FakeDayProgram::~FakeDayProgram() = default;

void FakeDayProgram::store(const QList<Slot> &switchSlots)
{
    m_stored.clear();
    for (const Slot &slot : switchSlots)
        m_stored.append(slotBytes(slot, m_day));
}

QList<FakeDayProgram::Slot> FakeDayProgram::stored() const
{
    QList<Slot> switchSlots;
    for (const QByteArray &bytes : m_stored) {
        TimeProgramSwitchPoint point(m_day, nullptr, nullptr);
        point.fromByteArray(bytes);
        // The value comes from the raw bytes: the low 12 bits of the little-endian first two
        // bytes, in tenths, so a word of 0x00D2 (210) reads back as 21.0.
        const uint16_t word = uint8_t(bytes.at(0)) | uint16_t(uint8_t(bytes.at(1))) << 8;
        switchSlots.append({point.hour(), point.minute(), point.activityNumber(), (word & 0x0FFF) / 10.0});
    }
    return switchSlots;
}

TimeProgramSwitchPoint *FakeDayProgram::make()
{
    // Every point made stays owned by m_made, so pointers handed out earlier stay valid after read
    // or fromByteArray clears the shown list.
    m_made.push_back(tavrino::make_unique<TimeProgramSwitchPoint>(m_day, m_names, m_setPoints));
    return m_made.back().get();
}

void FakeDayProgram::copyFrom(const IDayTimeProgram &other)
{
    // Going through bytes gives this day its own new points rather than sharing the other day's
    // objects.
    fromByteArray(other.toByteArray());
}

QByteArray FakeDayProgram::toByteArray() const
{
    QByteArray bytes(1, char(m_shown.size()));
    for (TimeProgramSwitchPoint *point : m_shown)
        bytes += point->toByteArray();
    return bytes;
}

void FakeDayProgram::fromByteArray(const QByteArray &bytes)
{
    m_shown.clear();
    // A count byte comes first, then three bytes per point. The loop stops at the last whole
    // record, so a count of 3 with 7 bytes yields two points.
    const int count = bytes.isEmpty() ? 0 : uint8_t(bytes.at(0));
    for (int i = 0; i < count && 1 + 3 * (i + 1) <= bytes.size(); ++i) {
        TimeProgramSwitchPoint *point = make();
        point->fromByteArray(bytes.mid(1 + 3 * i, 3));
        m_shown.append(point);
    }
}

bool FakeDayProgram::write()
{
    ++writes;
    // Replaces the appliance copy with the shown points in their present order; nothing is sorted
    // until read.
    m_stored.clear();
    for (TimeProgramSwitchPoint *point : m_shown)
        m_stored.append(point->toByteArray());
    return true;
}

bool FakeDayProgram::read()
{
    ++reads;
    QList<QByteArray> sorted = m_stored;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QByteArray &a, const QByteArray &b) { return minuteOfDay(a) < minuteOfDay(b); });
    m_shown.clear();
    for (const QByteArray &bytes : sorted) {
        TimeProgramSwitchPoint *point = make();
        point->fromByteArray(bytes);
        m_shown.append(point);
    }
    return true;
}

int FakeDayProgram::addSwitchPoint()
{
    // A day holds six points at most, matching getNumberOfFreeSwitchPoints; a full day returns -1
    // and adds nothing.
    if (m_shown.size() >= 6)
        return -1;
    // Into time order, as the day keeps it.
    TimeProgramSwitchPoint *point = make();
    int index = 0;
    // The scan stops before the first shown point whose key is greater than the new point's.
    while (index < m_shown.size() && minuteOfDay(m_shown.at(index)->toByteArray()) <= minuteOfDay(point->toByteArray()))
        ++index;
    m_shown.insert(index, point);
    return index;
}

bool FakeDayProgram::removeSwitchPoint(ITimeProgramSwitchPoint *switchPoint)
{
    return removeSwitchPointAt(indexOf(switchPoint));
}

bool FakeDayProgram::removeSwitchPointAt(int index)
{
    if (index < 0 || index >= m_shown.size())
        return false;
    // The removed point stays alive in m_made. A pointer that is not shown makes indexOf return
    // -1, so removeSwitchPoint returns false.
    m_shown.removeAt(index);
    return true;
}

ITimeProgramSwitchPoint *FakeDayProgram::getSwitchPoint(int index) const
{
    return index >= 0 && index < m_shown.size() ? m_shown.at(index) : nullptr;
}

int FakeDayProgram::indexOf(ITimeProgramSwitchPoint *switchPoint) const
{
    for (int i = 0; i < m_shown.size(); ++i) {
        if (m_shown.at(i) == switchPoint)
            return i;
    }
    return -1;
}

QList<ITimeProgramSwitchPoint *> FakeDayProgram::getSwitchPoints() const
{
    QList<ITimeProgramSwitchPoint *> points;
    for (TimeProgramSwitchPoint *point : m_shown)
        points.append(point);
    return points;
}

FakeWeekProgram::FakeWeekProgram(int firstDayIndex, const QStringList &names, const QList<double> &setPoints)
    : names(names)
    , setPoints(setPoints)
{
    for (uint8_t day = 0; day < 7; ++day)
        m_days.push_back(tavrino::make_unique<FakeDayProgram>(firstDayIndex + day, day, &this->names, &this->setPoints));
}

FakeWeekProgram::~FakeWeekProgram() = default;

bool FakeWeekProgram::copyDay(uint8_t sourceDay, const QList<uint8_t> &targetDays)
{
    // Every request is recorded, including ones that then fail.
    copies.append(qMakePair(int(sourceDay), targetDays));
    if (!copySucceeds || sourceDay >= 7)
        return false;
    for (uint8_t target : targetDays) {
        if (target >= 7)
            continue;
        // Each target from 0 to 6 takes the source's shown points and writes them to its appliance
        // copy; targets of 7 or more are skipped.
        m_days.at(target)->copyFrom(*m_days.at(sourceDay));
        m_days.at(target)->write();
    }
    return true;
}

IDayTimeProgram *FakeWeekProgram::getDayTimeProgram(uint8_t day)
{
    return day < 7 ? m_days.at(day).get() : nullptr;
}

FakeWeekProgram &FakeTimeProgram::addWeek(uint8_t program, int firstDayIndex, const QStringList &names,
                                          const QList<double> &setPoints)
{
    m_weeks[program] = tavrino::make_unique<FakeWeekProgram>(firstDayIndex, names, setPoints);
    return *m_weeks[program];
}

FakeWeekProgram *FakeTimeProgram::week(uint8_t program)
{
    auto found = m_weeks.find(program);
    return found == m_weeks.end() ? nullptr : found->second.get();
}

QStringList FakeTimeProgram::getActivityNames(uint8_t program)
{
    FakeWeekProgram *found = week(program);
    return found ? found->names : QStringList();
}

FakeScheduleUnit::FakeScheduleUnit(const QString &name)
    : FakeFunctionUnit(nullptr, nullptr, name)
{}
