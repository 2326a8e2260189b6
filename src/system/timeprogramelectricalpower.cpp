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
    : BaseTimeProgram(baseDayObjectIndex)
    , m_unit(unit)
{}

TimeProgramElectricalPower::~TimeProgramElectricalPower()
{
    m_weekTimePrograms.clear();
}

void TimeProgramElectricalPower::buildWeeks()
{
    for (int program = 0; program < PowerPrograms; ++program) {
        appendWeek<TimeProgramFcPowerOperatedSwitchPoint>(m_unit, m_baseDayObjectIndex + 7 * program,
                                                          &m_activityNames, &m_activitySetPoints);
    }
}

uint8_t TimeProgramElectricalPower::getSelectedProgram()
{
    return readSelectedProgram(m_unit, SelectedProgram);
}

void TimeProgramElectricalPower::setSelectedProgram(uint8_t program)
{
    writeSelectedProgram(m_unit, SelectedProgram, program);
}

QString TimeProgramElectricalPower::getProgramName(uint8_t program)
{
    return selectedProgramName(m_unit, SelectedProgram, program);
}

IWeekTimeProgram *TimeProgramElectricalPower::getCurrentWeekTimeProgram()
{
    return getWeekTimeProgram(getCurrentProgram());
}

WeekTimeProgram *TimeProgramElectricalPower::getPowerWeekTimeProgram()
{
    return getWeekTimeProgramAt(getCurrentProgram());
}

WeekTimeProgram *TimeProgramElectricalPower::getWeekTimeProgramAt(uint8_t program)
{
    return program < PowerPrograms && program < m_weekTimePrograms.size() ? m_weekTimePrograms[program].get() : nullptr;
}

QStringList TimeProgramElectricalPower::getActivityNames(uint8_t)
{
    return m_activityNames;
}

std::vector<IMetaDataPointNumeric *> TimeProgramElectricalPower::getActivitySetPoints(uint8_t program)
{
    std::vector<IMetaDataPointNumeric *> setPoints;
    auto level = [this](int subIndex) {
        return dynamic_cast<IMetaDataPointNumeric *>(m_unit->getMetaDataPoint(Levels, subIndex));
    };
    if (!m_unit || program >= PowerPrograms || !level(0))
        return setPoints;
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
