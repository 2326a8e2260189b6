/*
 * Defines the PairingType constructor, which only hands the parent to QObject.
 */
#include "dictionary/pairingtype.h"

PairingType::PairingType(QObject *parent)
    : QObject(parent)
{
}
