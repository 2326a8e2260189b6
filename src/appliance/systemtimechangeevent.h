/*
 * Declares the clock-set event; eventType() gives the type number that listeners compare against.
 */
#pragma once

#include "foundation/hmievent.h"

// The system clock was set.
class SystemTimeChangeEvent : public HMIEvent
{
public:
    SystemTimeChangeEvent();

    static int eventType();

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
};
