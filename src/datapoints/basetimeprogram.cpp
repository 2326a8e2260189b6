#include "datapoints/basetimeprogram.h"

BaseTimeProgram::BaseTimeProgram(int baseDayObjectIndex)
    : m_baseDayObjectIndex(baseDayObjectIndex)
{}

BaseTimeProgram::~BaseTimeProgram() = default;

IWeekTimeProgram *BaseTimeProgram::getWeekTimeProgram(uint8_t program)
{
    return program < m_weekTimePrograms.size() ? m_weekTimePrograms[program].get() : nullptr;
}

QString BaseTimeProgram::getCurrentProgramName()
{
    return getProgramName(getCurrentProgram());
}

void BaseTimeProgram::refresh()
{
    updateActivities();
    updateSetPoints();
}
