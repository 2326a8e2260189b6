/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/functiongroupvariabletype.h"

FunctionGroupVariableType::FunctionGroupVariableType(QObject *parent)
    : QObject(parent)
{
}
