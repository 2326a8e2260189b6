/*
 * Constructor of the enum's QObject holder; it only passes the parent on.
 */
#include "dictionary/applianceoperatingmodetype.h"

ApplianceOperatingModeType::ApplianceOperatingModeType(QObject *parent)
    : QObject(parent)
{
}
