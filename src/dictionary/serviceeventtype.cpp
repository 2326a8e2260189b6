/*
 * Defines the ServiceEventType constructor, which only hands the parent to QObject.
 */
#include "dictionary/serviceeventtype.h"

ServiceEventType::ServiceEventType(QObject *parent)
    : QObject(parent)
{
}
