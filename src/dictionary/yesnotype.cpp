/*
 * Defines the YesNoType constructor, which only hands the parent to QObject.
 */
#include "dictionary/yesnotype.h"

YesNoType::YesNoType(QObject *parent)
    : QObject(parent)
{
}
