#pragma once

#include "datapoints/ifunctiongroupprovider.h"
#include "system/iactivitynameprovider.h"
#include "system/inodeprovider.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class BusQueryHandler;
class IMetaDataPointString;

// The process-wide registry of the installation's bus nodes. It owns the one
// bus query handler that every node, the discovery and the service-tool
// command channel share, and learns the bus layer's own node id at start-up.
//
// Every node ever registered stays registered for the whole run (a device that
// leaves the bus is only deactivated), in registration order. Searches walk
// the whole list; function-unit answers merge the answers of the nodes.
class FunctionUnitMapper : public QObject,
                           public IFunctionGroupProvider,
                           public INodeProvider,
                           public IActivityNameProvider
{
    Q_OBJECT
public:
    // Waits the given milliseconds while the own node id is not known.
    using Pause = std::function<void(int milliseconds)>;
    static constexpr int OwnNodeIdPauseMs = 100;

    // The one registry, created on first use with the handler values 1 and 0.
    static FunctionUnitMapper *instance();
    // Deletes the registry, so that the next instance() makes a fresh one.
    static void resetForTesting();

    FunctionUnitMapper(uint8_t first, uint8_t second);
    // Deletes the bus query handler, not the nodes.
    ~FunctionUnitMapper() override;

    BusQueryHandler *getBusQueryHandler() const { return m_busQueryHandler; }
    virtual void destroyBusQueryHandler();

    // Asks the bus layer for its own node id on line 0 until it answers one
    // (not 0), and keeps it. Blocks the caller until then, pausing between
    // questions and warning at most once a second. 0xFF, the answer of a bus
    // access that knows of no unit of this kind, ends the wait but names no
    // node.
    void updateOwnNodeId();
    // Waits the same way, keeping nothing.
    void waitForOwnNodeId();
    // The own node id kept by updateOwnNodeId; 0 before.
    uint8_t getOwnNodeId() const { return m_ownNodeId; }
    // Replaces the pause of the own-node-id wait (a sleep of the caller's
    // thread by default).
    void setOwnNodeIdPause(Pause pause);

    // INodeProvider. addNode initialises a Node before registering it, and
    // gives the own node its appliance event listener; the same node added
    // twice is listed twice.
    INode *getOwnNode() override;
    INode *getMasterNode(uint8_t lineId) override;
    INode *getNode(uint8_t nodeId, uint8_t lineId) override;
    QList<INode *> getActiveNodes() override;
    QList<INode *> getInactiveNodes() override;
    void addNode(INode *node) override;
    bool deactivateNode(INode *node) override;
    bool activateNode(INode *node) override;

    // IFunctionGroupProvider: the lists of the active nodes, in registration
    // order; the searches by type of every node, the first answer winning
    // (an inactive node has no units to give).
    QList<FunctionUnit *> getZoneFunctionUnits(bool includeType1, bool includeCH, bool includeDHW,
                                               bool includeDHWPrimary) override;
    QList<FunctionUnit *> getDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable) override;
    QList<FunctionUnit *> getProducerFunctionUnits() override;
    QList<FunctionUnit *> getOutdoorSensorFunctionUnits() override;
    QList<FunctionUnit *> getGenericFunctionUnits(bool includeHidden) override;
    QList<FunctionUnit *> getFunctionUnits(bool includeHidden) override;
    FunctionUnit *getFunctionUnitByType(uint16_t id, int variant, int subtype) override;
    QList<FunctionUnit *> getFunctionUnitsByType(uint16_t id, int variant, int subtype) override;
    FunctionUnit *getFunctionUnit(uint16_t id, int subIndex, int variant, int subtype) override;

    // (line id, node id) of the active nodes, in registration order.
    std::vector<std::pair<uint8_t, uint8_t>> getActiveNodeAddresses();
    // The system-bus ids (1 to 254) of all registered nodes, in order.
    QList<int> getXelbusNodeIds();

    // The name datapoint of a time-program activity (0 to 5): 0x340D for
    // heating, 0x3411 for cooling, at sub-index activity + 1. The master node
    // of line 0 is asked first, then the active nodes by ascending node id;
    // the first string datapoint found wins. Null when none has one.
    IMetaDataPointString *getActivityNameDataPoint(bool cooling, int activity);
    // The six activity names as text datapoints that read from that one
    // datapoint and write to every node; made once, and empty while
    // activity 0 has no name datapoint. The registry keeps the adapters for
    // the whole run, since callers may hold them.
    // The zones' time programs read them through IActivityNameProvider.
    QVector<IMetaDataPointString *> getHeatingActivityNameDataPoints() override;
    QVector<IMetaDataPointString *> getCoolingActivityNameDataPoints() override;
    // The translated default names of the six activities, by number.
    QStringList getDefaultActivityNames() const;
    // Every unit's time program builds its activity names again
    // (ITimeProgram::updateActivities), so that names taken from the
    // dictionary follow a change of language.
    void refreshActivityNames();

private:
    QVector<IMetaDataPointString *> activityNameDataPoints(bool cooling, QVector<IMetaDataPointString *> &names);
    // Asks until a known id comes; see updateOwnNodeId.
    uint8_t askOwnNodeId();
    // Appends every active node's answer.
    QList<FunctionUnit *> merged(const std::function<QList<FunctionUnit *>(INode *)> &ask);

    QVector<IMetaDataPointString *> m_heatingActivityNames;
    QVector<IMetaDataPointString *> m_coolingActivityNames;
    BusQueryHandler *m_busQueryHandler = nullptr;
    QList<INode *> m_nodes;
    uint8_t m_ownNodeId = 0;
    Pause m_pause;
};
