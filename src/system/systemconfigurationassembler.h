#pragma once

#include "foundation/configurationchangetype.h"
#include "foundation/domainobject.h"
#include "system/systemdiscoverynode.h"

#include <QObject>

#include <cstdint>

class FunctionUnit;
class FunctionUnitMapper;
class INode;
class Node;

// Builds the model of the installation from discovery records: one Node per
// device, registered in the registry, with one function unit per producer,
// zone and function group of the device. Nothing is ever deleted: a device
// that leaves is deactivated, one that returns with the same serial number
// gets its old node back, and existing units get their new records in place.
// Every change is announced with systemConfigurationChanged right after it
// is made and logged.
class SystemConfigurationAssembler : public QObject
{
    Q_OBJECT
public:
    // The registry is not owned.
    explicit SystemConfigurationAssembler(FunctionUnitMapper *registry, QObject *parent = nullptr);
    ~SystemConfigurationAssembler() override;

    // The unit kind that fits a record; owned by the caller.
    static FunctionUnit *createFunctionGroupUnit(INode *node, SystemDiscoveryFunctionGroup functionGroup);
    static FunctionUnit *createZoneUnit(INode *node, SystemDiscoveryZone zone);
    static FunctionUnit *createProducerUnit(INode *node, SystemDiscoveryProducer producer);

public slots:
    // Resurrects the inactive node of the serial number, else creates and
    // registers a new one with its units.
    void addNode(SystemDiscoveryNode nodeParameters);
    // The operations below act on the active node at the record's address
    // and do nothing when there is none.
    void deactivateNode(SystemDiscoveryNode nodeParameters);
    // Gives the active node at the old record's address the new record's
    // line and node id, before the other updates of that record look for it
    // there.
    void updateNodeAddress(SystemDiscoveryNode oldParameters, SystemDiscoveryNode nodeParameters);
    void updateNodeDatapointConfiguration(SystemDiscoveryNode nodeParameters);
    void updateNodeFunctionGroups(SystemDiscoveryNode nodeParameters);
    // Nothing to do: a device's descriptive fields are not followed.
    void updateNodeProperties(SystemDiscoveryNode nodeParameters);

signals:
    void systemConfigurationChanged(DomainObject *changedObject, ConfigurationChangeType changeType);

private:
    Node *findActiveNode(uint8_t lineID, uint8_t nodeID) const;
    void rebuildDatapointConfiguration(Node *node);
    void assembleFunctionUnits(Node *node, const SystemDiscoveryNode &nodeParameters);

    FunctionUnitMapper *m_registry;
};
