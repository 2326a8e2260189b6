#pragma once

#include "system/functionunit.h"
#include "system/serviceobject.h"
#include "system/systemdiscoveryproducer.h"

// A heat producer of a node (function group 0x1001, variant 1, subtype the
// producer's type), with its service notification. The kinds add their load
// test and say whether the producer can cool.
class AbstractProducerFunctionUnit : public FunctionUnit
{
    Q_OBJECT
public:
    // The service object listens to the node's status-record monitor as the
    // node has it now.
    AbstractProducerFunctionUnit(INode *node, SystemDiscoveryProducer producer);
    ~AbstractProducerFunctionUnit() override;

    IServiceObject *getServiceObject() override;
    // The dictionary's short text of the group.
    QString getName() override;
    uint32_t getFunctionGroupType() override;
    virtual bool isCoolingSupported() = 0;

    // The assembler's update: the record is replaced, the embedded objects stay.
    void updateProducer(const SystemDiscoveryProducer &producer);
    const SystemDiscoveryProducer &getProducer() const { return m_producer; }

protected:
    SystemDiscoveryProducer m_producer;
    ServiceObject m_serviceObject;
};
