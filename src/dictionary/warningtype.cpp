/*
 * Defines the WarningType constructor, which only hands the parent to QObject.
 */
#include "dictionary/warningtype.h"

WarningType::WarningType(QObject *parent)
    : QObject(parent)
{
}
