/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/coolingtype.h"

CoolingType::CoolingType(QObject *parent)
    : QObject(parent)
{
}
