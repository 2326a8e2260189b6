#include "system/abstractsystemdiscovery.h"

AbstractSystemDiscovery::AbstractSystemDiscovery(QObject *parent)
    : QObject(parent)
{
    // The structure travels by value, also through queued connections and spies.
    qRegisterMetaType<SystemDiscoveryStructure>();
}
