/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/heatingcontrolstrategytype.h"

HeatingControlStrategyType::HeatingControlStrategyType(QObject *parent)
    : QObject(parent)
{
}
