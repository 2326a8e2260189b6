#pragma once

#include "datapoints/ifunctionunit.h"
#include "foundation/domainobject.h"
#include "system/iconsumer.h"
#include "system/iproducer.h"
#include "system/isubindexeddatapointpool.h"

#include <QHash>
#include <QList>
#include <QVector>

#include <cstdint>

class Node;
class ObdMetaDataPoint;

// One function group of a node: a zone, the hot-water primary circuit, a
// producer or any other group the node reports. A unit holds no datapoints:
// it is a view on its node's pool narrowed to what the dictionary lists for
// its function-group type, and adds such datapoints to the pool on first use.
// The node owns its units; a unit never owns its node nor a datapoint.
class FunctionUnit : public DomainObject,
                     public IFunctionUnit,
                     public ISubindexedDatapointPool,
                     public IConsumer,
                     public IProducer
{
    Q_OBJECT
public:
    explicit FunctionUnit(INode *node);
    ~FunctionUnit() override;

    INode *getNode() override;
    // The node's lists for the level, without the datapoints of other
    // groups; parameters also without the excluded indexes.
    QVector<IMetaDataPoint *> getParameters(int accessLevel) override;
    QVector<IMetaDataPoint *> getSignals(int accessLevel) override;
    QVector<IMetaDataPoint *> getCounters(int accessLevel) override;
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override;
    int getSubIndex() override;
    bool hasDataPoints() override;
    ITimeProgram *getTimeProgram() override;
    IConsumerActivity *getConsumerActivity() override;
    ILoadTest *getLoadTest() override;
    ILoadTest *getCombustionLoadTest() override;
    bool isModulatingBurner() override;
    IServiceObject *getServiceObject() override;
    IDeairObject *createDeairObject() override;
    // True when the dictionary lists the datapoint's entry for the unit's
    // type; the unit then becomes the datapoint's owner.
    virtual bool isDatapointSupported(IMetaDataPoint *dataPoint);
    // The keys (object index × 256 + sub-index) of each datapoint the dictionary lists
    // for the unit's type; an array's at the unit's own sub-index.
    virtual QList<int> getSupportedDataPointKeys();
    // The node's datapoints under the supported keys; adds nothing.
    virtual QHash<int, IMetaDataPoint *> getDataPointPool();
    // The zone name datapoint (0x340F) at the sub-index, when the pool has it.
    virtual IMetaDataPoint *getFriendlyNameDataPoint(int subIndex);

    // Drops null entries (logged) and datapoints the unit does not support.
    void filterSupportedDataPoints(QVector<IMetaDataPoint *> &dataPoints);

private:
    INode *m_node;
    Node *m_pool; // the node, when it keeps a pool
};

// The dictionary's datapoints of a function-group type: those of the type
// with subtype 0 first, then those of the type itself, unless that is the same
// list. An entry listed under both comes twice.
QVector<ObdMetaDataPoint *> getFunctionGroupDataPointIds(uint32_t functionGroupType);

// Copies the input without the datapoints whose object index no parameter
// menu shows (day schedules, activity names and set points, room-unit links
// and others), in order.
void removeExcludedParameters(const QVector<IMetaDataPoint *> &input, QVector<IMetaDataPoint *> &output);
