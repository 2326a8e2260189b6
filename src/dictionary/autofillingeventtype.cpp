/*
 * Constructor of the enum's QObject holder; it only passes the parent on.
 */
#include "dictionary/autofillingeventtype.h"

AutofillingEventType::AutofillingEventType(QObject *parent)
    : QObject(parent)
{
}
