/*
 * Defines the TimeProgramSchedulesType constructor, which only hands the parent to QObject.
 */
#include "dictionary/timeprogramschedulestype.h"

TimeProgramSchedulesType::TimeProgramSchedulesType(QObject *parent)
    : QObject(parent)
{
}
