/*
 * Builds a buffer tank's single week program starting at day object 0x3506. Its switch points show
 * two names, taken from descriptions 0 and 1 of the unit's activity enum, and a set-point list
 * that nothing in this class ever fills. The program name comes from the datapoint index 0x3653,
 * the same index the primary hot-water program uses for its selected schedule.
 */
#include "system/timeprogrambuffertank.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/timeprogramswitchpoint.h"

namespace {

constexpr int BufferTankFirstDayObject = 0x3506;
constexpr uint16_t ProgramNames = 0x3653;
constexpr uint16_t BufferTankActivities = 0x5507;

} // namespace

TimeProgramBufferTank::TimeProgramBufferTank(IFunctionUnit *unit)
    : BaseTimeProgram(BufferTankFirstDayObject)
    , m_unit(unit)
{
    // The names are read before the week is built, so the list is already filled when the switch
    // points get its address.
    updateActivities();
    appendWeek<TimeProgramSwitchPoint>(m_unit, BufferTankFirstDayObject, &m_activityNames, &m_activitySetPoints);
}

// The body runs before this class's two lists are destroyed. Without the clear, the base's weeks,
// which hold those lists' addresses, would outlive them.
TimeProgramBufferTank::~TimeProgramBufferTank()
{
    m_weekTimePrograms.clear();
}

QString TimeProgramBufferTank::getProgramName(uint8_t program)
{
    return selectedProgramName(m_unit, ProgramNames, program);
}

void TimeProgramBufferTank::updateActivities()
{
    m_activityNames.clear();
    // Sub-index -1 is passed as in the other whole-unit lookups here. A missing unit, a missing
    // datapoint or a non-enum one leaves the names empty.
    auto *activities =
        m_unit ? dynamic_cast<IMetaDataPointEnum *>(m_unit->getMetaDataPoint(BufferTankActivities, -1)) : nullptr;
    if (activities)
        m_activityNames = QStringList {activities->getDescriptionOfValue(0), activities->getDescriptionOfValue(1)};
}
