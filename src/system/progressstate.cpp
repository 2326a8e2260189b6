/*
 * Reads a node's progress structure and turns its unit, total and remaining fields into seconds
 * and a percentage. getProgressStruct fetches the structure afresh into m_value on each call.
 * fieldValue reads one field, toSeconds applies the unit, and timeInSeconds joins them for the
 * total and remaining getters, which getProgressPercentage combines. The ok flag is passed down
 * through these calls; fieldValue and toSeconds only ever clear it.
 */
#include "system/progressstate.h"

#include "datapoints/imetadatapointstructure.h"
#include "datapoints/inode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr uint16_t ProgressStructure = 0x507B;
constexpr int FieldCount = 3;
constexpr int UnitField = 0;
constexpr int TotalField = 1;
constexpr int RemainingField = 2;

constexpr int Seconds = 10;
constexpr int Minutes = 20;
constexpr int Hours = 30;

// Device values can be as large as their fields allow; an answer that no int
// holds is pinned to the nearest one rather than left undefined.
int saturated(double value)
{
    // Truncates toward zero, then clamps: 2.5 gives 2, -2.5 gives -2 and 5e9 gives the largest
    // int; NaN gives 0.
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace

ProgressState::ProgressState(INode *node)
    : QObject(nullptr)
    , m_node(node)
{}

ProgressState::~ProgressState() = default;

KVOstruct *ProgressState::getProgressStruct(bool *ok)
{
    // The device need not list the structure in a menu.
    auto *structure = m_node ? dynamic_cast<IMetaDataPointStructure *>(
                                   m_node->findMandatoryMetaDataPoint(ProgressStructure, 0))
                             : nullptr;
    // A node without the mandatory structure datapoint, or one whose datapoint is not a structure,
    // clears ok.
    if (!structure) {
        *ok = false;
        return nullptr;
    }
    // The returned pointer points at m_value, so it holds the value of the latest call only.
    m_value = structure->getValue(ok, 0);
    return &m_value;
}

bool ProgressState::isValid()
{
    bool ok = true;
    const KVOstruct *value = getProgressStruct(&ok);
    if (!ok || !value)
        return false;
    // Since fieldValue only clears ok, after the loop ok is false if any of the three fields is
    // missing or unreadable.
    for (int index = 0; index < FieldCount; ++index)
        fieldValue(*value, index, &ok);
    return ok;
}

int ProgressState::fieldValue(const KVOstruct &value, int index, bool *ok)
{
    const StructureField *field = value.getStructField(index);
    const auto *numeric = dynamic_cast<const StructureFieldNumeric *>(field);
    const bool enumeration = dynamic_cast<const StructureFieldEnum *>(field) != nullptr;
    if (!numeric && !enumeration) {
        *ok = false;
        return -1;
    }
    bool read = false;
    const int64_t raw = value.valueInt(index, &read);
    if (!read) {
        *ok = false;
        return -1;
    }
    // Example: raw 25 with gain 0.1 gives 2.5, truncated to 2; an enumeration field takes its raw
    // value.
    return numeric ? saturated(double(raw) * numeric->Gain) : saturated(double(raw));
}

int ProgressState::getUnit(const KVOstruct &value, bool *ok)
{
    return fieldValue(value, UnitField, ok);
}

int ProgressState::getTotal(const KVOstruct &value, bool *ok)
{
    return fieldValue(value, TotalField, ok);
}

int ProgressState::getRemaining(const KVOstruct &value, bool *ok)
{
    return fieldValue(value, RemainingField, ok);
}

int ProgressState::toSeconds(int time, int unit, bool *ok)
{
    switch (unit) {
    case Seconds:
        return time;
    case Minutes:
        // Example: 90 minutes gives 5400; a product beyond int range saturates.
        return saturated(double(time) * 60);
    case Hours:
        return saturated(double(time) * 3600);
    default:
        *ok = false;
        return time;
    }
}

int ProgressState::timeInSeconds(int field, bool *ok)
{
    const KVOstruct *value = getProgressStruct(ok);
    if (!*ok || !value)
        return -1;
    // Both reads share ok, so a failed unit read also fails the time; a failed field passes -1
    // into toSeconds.
    const int unit = fieldValue(*value, UnitField, ok);
    const int time = fieldValue(*value, field, ok);
    return toSeconds(time, unit, ok);
}

int ProgressState::getTotalTime(bool *ok)
{
    return timeInSeconds(TotalField, ok);
}

int ProgressState::getRemainingTime(bool *ok)
{
    return timeInSeconds(RemainingField, ok);
}

int ProgressState::getProgressPercentage(bool *ok)
{
    const int total = getTotalTime(ok);
    const int remaining = getRemainingTime(ok);
    // A zero or negative total gives 0 before any division.
    if (total <= 0 || !*ok)
        return 0;
    if (remaining == 0)
        return 100;
    // Never 100 while anything remains; a remaining time above the total
    // shows as it is, below 0.
    const int done = saturated(100.0 - std::trunc(double(remaining) * 100.0 / double(total)));
    return std::min(done, 99);
}
