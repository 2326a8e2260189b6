#pragma once

#include "menus/buffertankschedulerepresentation.h"

// A buffer tank's schedule row as its menu builds it.
class TimeProgramBufferTankItem : public BufferTankScheduleRepresentation
{
    Q_OBJECT
public:
    explicit TimeProgramBufferTankItem(IFunctionUnit *functionUnit);
};
