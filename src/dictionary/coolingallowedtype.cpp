/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/coolingallowedtype.h"

CoolingAllowedType::CoolingAllowedType(QObject *parent)
    : QObject(parent)
{
}
