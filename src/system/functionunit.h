#pragma once

#include "datapoints/ifunctionunit.h"
#include "foundation/domainobject.h"

#include <QVector>

#include <cstdint>

class ObdMetaDataPoint;

// One function group of a node: a zone, the hot-water primary circuit, a
// producer or any other group the node reports. The node owns its units; a
// unit never owns its node.
class FunctionUnit : public DomainObject, public IFunctionUnit
{
    Q_OBJECT
public:
    explicit FunctionUnit(INode *node);
    ~FunctionUnit() override;

    INode *getNode() override;
    int getSubIndex() override;

private:
    INode *m_node;
};

// The dictionary's datapoints of a function-group type: those of the type
// with subtype 0 first, then those of the type itself, unless that is the same
// list. An entry listed under both comes twice.
QVector<ObdMetaDataPoint *> getFunctionGroupDataPointIds(uint32_t functionGroupType);
