/*
 * Passes the parent on to QObject; the class adds no state of its own.
 */
#include "foundation/domainobject.h"

DomainObject::DomainObject(QObject *parent)
    : QObject(parent)
{
}

DomainObject::~DomainObject() = default;
