/*
 * Builds a buffer tank's schedule row at order 0.8. When the row is selected, the screen-model
 * factory creates a BufferTankTimeProgramDataModel for this tank's unit, which opens on the
 * ScheduleScreen.
 */
#include "menus/buffertankschedulerepresentation.h"

#include "app/screenmodelfactory.h"

BufferTankScheduleRepresentation::BufferTankScheduleRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCHEDULE_TANK_TITLE", "SCHEDULE_TANK_EDIT_DESCRIPTION");
    setOrder(0.8F);
}

void BufferTankScheduleRepresentation::onSelected()
{
    openScreen(
        ScreenModelFactory::instance().createForUnit(QStringLiteral("BufferTankTimeProgramDataModel"), functionUnit()),
        QStringLiteral("ScheduleScreen"));
}
