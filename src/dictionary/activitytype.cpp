/*
 * Constructor of the enum's QObject holder; it only passes the parent on.
 */
#include "dictionary/activitytype.h"

ActivityType::ActivityType(QObject *parent)
    : QObject(parent)
{
}
