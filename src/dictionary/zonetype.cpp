/*
 * Defines the ZoneType constructor, which only hands the parent to QObject.
 */
#include "dictionary/zonetype.h"

ZoneType::ZoneType(QObject *parent)
    : QObject(parent)
{
}
