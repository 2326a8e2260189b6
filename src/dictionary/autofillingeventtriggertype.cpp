/*
 * Constructor of the enum's QObject holder; it only passes the parent on.
 */
#include "dictionary/autofillingeventtriggertype.h"

AutoFillingEventTriggerType::AutoFillingEventTriggerType(QObject *parent)
    : QObject(parent)
{
}
