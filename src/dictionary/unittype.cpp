/*
 * Defines the UnitType constructor, which only hands the parent to QObject.
 */
#include "dictionary/unittype.h"

UnitType::UnitType(QObject *parent)
    : QObject(parent)
{
}
