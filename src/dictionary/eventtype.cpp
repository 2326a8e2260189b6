/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/eventtype.h"

EventType::EventType(QObject *parent)
    : QObject(parent)
{
}
