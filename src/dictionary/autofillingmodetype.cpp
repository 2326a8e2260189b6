/*
 * Constructor of the enum's QObject holder; it only passes the parent on.
 */
#include "dictionary/autofillingmodetype.h"

AutoFillingModeType::AutoFillingModeType(QObject *parent)
    : QObject(parent)
{
}
