/*
 * Defines the PairingOperationType constructor, which only hands the parent to QObject.
 */
#include "dictionary/pairingoperationtype.h"

PairingOperationType::PairingOperationType(QObject *parent)
    : QObject(parent)
{
}
