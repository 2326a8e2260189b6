/*
 * Constructor of the enum's QObject holder; it only passes the parent on.
 */
#include "dictionary/busmodetype.h"

BusModeType::BusModeType(QObject *parent)
    : QObject(parent)
{
}
