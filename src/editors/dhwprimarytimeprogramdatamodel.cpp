/*
 * Schedule model of the primary hot-water circuit: it sets its own texts, builds three time
 * programs from fixed datapoint indices and opens the unit menu "DHWPrimarySetpoints" for
 * setpoints.
 */
#include "editors/dhwprimarytimeprogramdatamodel.h"

DHWPrimaryTimeProgramDataModel::DHWPrimaryTimeProgramDataModel(IFunctionUnit *functionUnit)
    : AbstractScheduleDataModel(functionUnit)
{
    setTexts("SCHEDULE_DHW_TITLE", "SCHEDULE_DHW_EDIT_DESCRIPTION");
}

void DHWPrimaryTimeProgramDataModel::initializeTimePrograms()
{
    initializePrograms({0x363E, 0x3645, 0x364C}, true);
}

void DHWPrimaryTimeProgramDataModel::changeActivitySetpoints()
{
    showUnitMenu(QStringLiteral("DHWPrimarySetpoints"));
}
