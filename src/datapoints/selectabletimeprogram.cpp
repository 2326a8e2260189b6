/*
 * Forwards program selection and naming to the BaseTimeProgram helpers with the unit and selector
 * index kept here; the current program is always the selected one, read from the selector.
 */
#include "datapoints/selectabletimeprogram.h"

SelectableTimeProgram::SelectableTimeProgram(IFunctionUnit *unit, int baseDayObjectIndex, uint16_t selectorIndex)
    : BaseTimeProgram(baseDayObjectIndex)
    , m_unit(unit)
    , m_selectorIndex(selectorIndex)
{}

SelectableTimeProgram::~SelectableTimeProgram()
{
    // The weeks go first: their switch points show the lists.
    m_weekTimePrograms.clear();
}

uint8_t SelectableTimeProgram::getSelectedProgram()
{
    return readSelectedProgram(m_unit, m_selectorIndex);
}

void SelectableTimeProgram::setSelectedProgram(uint8_t program)
{
    writeSelectedProgram(m_unit, m_selectorIndex, program);
}

QString SelectableTimeProgram::getProgramName(uint8_t program)
{
    return selectedProgramName(m_unit, m_selectorIndex, program);
}

IWeekTimeProgram *SelectableTimeProgram::getCurrentWeekTimeProgram()
{
    // Reads the selector on each call, then looks up the week by that number.
    return getWeekTimeProgram(getCurrentProgram());
}

QStringList SelectableTimeProgram::getActivityNames(uint8_t)
{
    return m_activityNames;
}
