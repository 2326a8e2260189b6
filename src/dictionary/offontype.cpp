/*
 * Defines the OffOnType constructor, which only hands the parent to QObject.
 */
#include "dictionary/offontype.h"

OffOnType::OffOnType(QObject *parent)
    : QObject(parent)
{
}
