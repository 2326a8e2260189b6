#pragma once

#include "foundation/hmievent.h"

// The display faded to black (0, key input is blocked), was reactivated (2),
// or the unit woke up and takes key presses again (3).
class DisplayBrightnessEvent : public HMIEvent
{
public:
    explicit DisplayBrightnessEvent(int brightnessState = 3);

    static int eventType();

    int getBrightnessState() const { return m_brightnessState; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;

    int m_brightnessState;
};
