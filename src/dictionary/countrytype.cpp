/*
 * Out-of-line constructor that passes the parent to QObject.
 */
#include "dictionary/countrytype.h"

CountryType::CountryType(QObject *parent)
    : QObject(parent)
{
}
