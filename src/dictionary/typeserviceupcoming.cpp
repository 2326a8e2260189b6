/*
 * Defines the TypeServiceUpcoming constructor, which only hands the parent to QObject.
 */
#include "dictionary/typeserviceupcoming.h"

TypeServiceUpcoming::TypeServiceUpcoming(QObject *parent)
    : QObject(parent)
{
}
