/*
 * Shared base for the electrical time-program kinds. It builds three weeks of power-operated
 * switch points over the list fields each kind fills, and gives access to a week by program
 * number. The four level datapoints at index 0x3756 serve as the set points of every program.
 */
#include "system/timeprogramelectricalpower.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/timeprogramfcpoweroperatedswitchpoint.h"

namespace {

constexpr int PowerPrograms = 3;
constexpr uint16_t SelectedProgram = 0x3737;
constexpr uint16_t Levels = 0x3756;
constexpr int PowerLevelCount = 4;

} // namespace

TimeProgramElectricalPower::TimeProgramElectricalPower(IFunctionUnit *unit, int baseDayObjectIndex)
    : SelectableTimeProgram(unit, baseDayObjectIndex, SelectedProgram)
{}

void TimeProgramElectricalPower::buildWeeks()
{
    // Must be called after the kind has set its lists, as the constructors of the kinds do.
    appendWeeks<TimeProgramFcPowerOperatedSwitchPoint>(PowerPrograms);
}

WeekTimeProgram *TimeProgramElectricalPower::getPowerWeekTimeProgram()
{
    return getWeekTimeProgramAt(getCurrentProgram());
}

WeekTimeProgram *TimeProgramElectricalPower::getWeekTimeProgramAt(uint8_t program)
{
    // Also null before buildWeeks has run, because the size check fails.
    return program < PowerPrograms && program < m_weekTimePrograms.size() ? m_weekTimePrograms[program].get() : nullptr;
}

std::vector<IMetaDataPointNumeric *> TimeProgramElectricalPower::getActivitySetPoints(uint8_t program)
{
    std::vector<IMetaDataPointNumeric *> setPoints;
    auto level = [this](int subIndex) {
        return dynamic_cast<IMetaDataPointNumeric *>(m_unit->getMetaDataPoint(Levels, subIndex));
    };
    // The unit is tested before the lambda dereferences it. A missing level at sub-index 0 gives
    // an empty list, even when later levels exist.
    if (!m_unit || program >= PowerPrograms || !level(0))
        return setPoints;
    // All three programs get the same four datapoints, at sub-indexes 0 to 3.
    for (int subIndex = 0; subIndex < PowerLevelCount; ++subIndex)
        setPoints.push_back(level(subIndex));
    return setPoints;
}

void TimeProgramElectricalPower::setActivityNames(const QStringList &activityNames)
{
    // Assigned in place: the switch points hold the list.
    if (m_activityNames != activityNames)
        m_activityNames = activityNames;
}

void TimeProgramElectricalPower::setActivitySetPoints(const QList<double> &activitySetPoints)
{
    if (m_activitySetPoints != activitySetPoints)
        m_activitySetPoints = activitySetPoints;
}
