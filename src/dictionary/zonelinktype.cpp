#include "dictionary/zonelinktype.h"

// Defines the ZoneLinktype constructor, which only hands the parent to QObject.
ZoneLinktype::ZoneLinktype(QObject *parent)
    : QObject(parent)
{
}
