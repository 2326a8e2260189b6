#pragma once

#include "system/systemdiscoverystructure.h"

#include <QObject>

#include <cstdint>

// System discovery as the rest of the program sees it: the current
// structure on request, one node brought up to date on request, and every
// new structure announced with systemConfigurationUpdated.
class AbstractSystemDiscovery : public QObject
{
    Q_OBJECT
public:
    explicit AbstractSystemDiscovery(QObject *parent = nullptr);

    virtual SystemDiscoveryStructure getSystemDiscoveryStructure() = 0;
    // Brings the caller's structure up to date for that node.
    virtual void refreshNode(uint8_t lineID, uint8_t nodeID, SystemDiscoveryStructure &structure) = 0;

signals:
    void systemConfigurationUpdated(SystemDiscoveryStructure currentConfiguration);
};
