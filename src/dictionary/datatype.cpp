/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/datatype.h"

DataType::DataType(QObject *parent)
    : QObject(parent)
{
}
