/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/devicestatetype.h"

DeviceStateType::DeviceStateType(QObject *parent)
    : QObject(parent)
{
}
