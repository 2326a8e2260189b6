/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/daytype.h"

DayType::DayType(QObject *parent)
    : QObject(parent)
{
}
