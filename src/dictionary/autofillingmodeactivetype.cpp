/*
 * Constructor of the enum's QObject holder; it only passes the parent on.
 */
#include "dictionary/autofillingmodeactivetype.h"

AutoFillingModeActiveType::AutoFillingModeActiveType(QObject *parent)
    : QObject(parent)
{
}
