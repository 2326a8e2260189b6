/*
 * Gives ModeType a constructor that only passes the parent on to QObject.
 */
#include "dictionary/modetype.h"

ModeType::ModeType(QObject *parent)
    : QObject(parent)
{
}
