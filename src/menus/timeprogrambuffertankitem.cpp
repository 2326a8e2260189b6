/*
 * Sets the buffer tank schedule row's order to 0.8 and otherwise keeps its base's behaviour.
 */
#include "menus/timeprogrambuffertankitem.h"

TimeProgramBufferTankItem::TimeProgramBufferTankItem(IFunctionUnit *functionUnit)
    : BufferTankScheduleRepresentation(functionUnit)
{
    setOrder(0.8F);
}
