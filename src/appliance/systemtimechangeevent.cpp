/*
 * Implements the clock-set event, which carries no data. Every instance shares one registered type
 * and logs a fixed text.
 */
#include "appliance/systemtimechangeevent.h"

int SystemTimeChangeEvent::s_type = 0;

SystemTimeChangeEvent::SystemTimeChangeEvent()
    : HMIEvent(registeredEventType(s_type))
{}

int SystemTimeChangeEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *SystemTimeChangeEvent::clone() const
{
    return new SystemTimeChangeEvent(*this);
}

QString SystemTimeChangeEvent::toString() const
{
    return QStringLiteral("HMIEvent, type=SystemTimeChangeEvent");
}
