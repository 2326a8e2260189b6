/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/currentheatingmodetype.h"

CurrentHeatingModeType::CurrentHeatingModeType(QObject *parent)
    : QObject(parent)
{
}
