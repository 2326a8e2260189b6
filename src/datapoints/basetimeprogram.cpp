/*
 * Holds the week programs shared by every time-program kind and reaches a kind's program selector,
 * an enumeration datapoint the unit looks up by index. Each selector helper tolerates a null unit
 * or a datapoint that is not an enumeration.
 */
#include "datapoints/basetimeprogram.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"

namespace {

IMetaDataPointEnum *selector(IFunctionUnit *unit, uint16_t selectorIndex)
{
    // dynamic_cast gives null when the datapoint exists but is not an enumeration, and callers
    // treat that like a missing selector.
    return unit ? dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(selectorIndex, -1)) : nullptr;
}

} // namespace

BaseTimeProgram::BaseTimeProgram(int baseDayObjectIndex)
    : m_baseDayObjectIndex(baseDayObjectIndex)
{}

BaseTimeProgram::~BaseTimeProgram() = default;

IWeekTimeProgram *BaseTimeProgram::getWeekTimeProgram(uint8_t program)
{
    // Any out-of-range program number, including every number while the list is empty, gives null.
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

uint8_t BaseTimeProgram::readSelectedProgram(IFunctionUnit *unit, uint16_t selectorIndex)
{
    IMetaDataPointEnum *selected = selector(unit, selectorIndex);
    if (!selected)
        return 0;
    bool ok = false;
    const uint8_t program = selected->getValue(&ok, 0);
    return ok ? program : 0;
}

void BaseTimeProgram::writeSelectedProgram(IFunctionUnit *unit, uint16_t selectorIndex, uint8_t program)
{
    if (IMetaDataPointEnum *selected = selector(unit, selectorIndex))
        selected->setValue(program);
}

QString BaseTimeProgram::selectedProgramName(IFunctionUnit *unit, uint16_t selectorIndex, uint8_t program)
{
    IMetaDataPointEnum *selected = selector(unit, selectorIndex);
    return selected ? selected->getDescriptionOfValue(program) : QString();
}
