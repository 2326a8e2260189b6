/*
 * An event carrying a display brightness state. Both the constructor and eventType() take the type
 * number from registeredEventType with the shared s_type, so they report the same type.
 */
#include "foundation/displaybrightnessevent.h"

int DisplayBrightnessEvent::s_type = 0;

DisplayBrightnessEvent::DisplayBrightnessEvent(int brightnessState)
    : HMIEvent(registeredEventType(s_type))
    , m_brightnessState(brightnessState)
{}

int DisplayBrightnessEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *DisplayBrightnessEvent::clone() const
{
    // Made with the copy constructor, so the clone keeps both the type and the brightness state.
    return new DisplayBrightnessEvent(*this);
}

QString DisplayBrightnessEvent::toString() const
{
    return QStringLiteral("HMIEvent, type=DisplayBrightnessEvent, brightness_state=%1").arg(m_brightnessState);
}
