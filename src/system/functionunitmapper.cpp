/*
 * Keeps the process-wide list of bus nodes and answers node, function-unit and activity-name
 * questions by walking that list. instance() creates the registry lazily; the constructor builds
 * the bus query handler and hands it to CommandHelper, and the destructor deletes it.
 * updateOwnNodeId has to have run before addNode for the own node to get its event listener,
 * because getOwnNode reads the kept id. Function-unit lists come from the active nodes only, while
 * searches by type or index visit every node. Activity names are served through adapters that are
 * made once each for heating and cooling.
 */
#include "system/functionunitmapper.h"

#include "bus/busqueryhandler.h"
#include "bus/commandhelper.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/inode.h"
#include "datapoints/itimeprogram.h"
#include "dictionary/datapointindexes.h"
#include "foundation/logger.h"
#include "system/activitynamemetadatapointadapter.h"
#include "system/functionunit.h"
#include "system/node.h"

#include <QThread>

#include <algorithm>
#include <memory>

namespace {

constexpr uint8_t OwnNodeIdUnknown = 0;
constexpr uint8_t OwnNodeIdNone = 0xFF;
constexpr int OwnNodeIdWarningIntervalMs = 1000;

constexpr int ActivityCount = 6;

// Deleted at process exit, or earlier by resetForTesting.
std::unique_ptr<FunctionUnitMapper> &registry()
{
    // A function-local static, so it exists from the first call. Calling reset() on it deletes the
    // registry and leaves it null, and instance() then fills it again.
    static std::unique_ptr<FunctionUnitMapper> mapper;
    return mapper;
}

// The default pause of the own-node-id wait; it blocks the calling thread for the whole interval.
void sleepFor(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// Gives null for a null node, and also when the node has no such entry or the entry is not a
// string datapoint, since dynamic_cast yields null then. The sub-index is activity + 1, so
// activity 0 reads sub-index 1 and activity 5 reads sub-index 6.
IMetaDataPointString *activityName(INode *node, bool cooling, int activity)
{
    if (!node)
        return nullptr;
    const uint16_t index = cooling ? DatapointIndex::CoolingActivityNames : DatapointIndex::HeatingActivityNames;
    return dynamic_cast<IMetaDataPointString *>(node->getMetaDataPoint(index, activity + 1));
}

} // namespace

FunctionUnitMapper *FunctionUnitMapper::instance()
{
    std::unique_ptr<FunctionUnitMapper> &mapper = registry();
    if (!mapper)
        mapper.reset(new FunctionUnitMapper(1, 0));
    return mapper.get();
}

void FunctionUnitMapper::resetForTesting()
{
    registry().reset();
}

FunctionUnitMapper::FunctionUnitMapper(uint8_t first, uint8_t second)
    : QObject(nullptr)
    , m_busQueryHandler(new BusQueryHandler(first, second))
    , m_pause(sleepFor)
{
    // Shares this handler with the command channel; the mapper deletes it in its destructor.
    CommandHelper::instance().setBusQueryHandler(m_busQueryHandler);
}

FunctionUnitMapper::~FunctionUnitMapper()
{
    delete m_busQueryHandler;
}

void FunctionUnitMapper::destroyBusQueryHandler()
{
    // Nulling the member makes askOwnNodeId return 0 at once, and keeps the destructor from
    // deleting the handler a second time.
    delete m_busQueryHandler;
    m_busQueryHandler = nullptr;
}

// --- Own node id ------------------------------------------------------------

void FunctionUnitMapper::setOwnNodeIdPause(Pause pause)
{
    // An empty function puts the thread sleep back, so m_pause is never empty when askOwnNodeId
    // calls it.
    m_pause = pause ? std::move(pause) : Pause(sleepFor);
}

uint8_t FunctionUnitMapper::askOwnNodeId()
{
    // Without a handler this returns 0 at once, so updateOwnNodeId keeps 0 and getOwnNode stays
    // null.
    if (!m_busQueryHandler)
        return OwnNodeIdUnknown;
    // Start-up must not go on without the id. A bus access that answers at
    // once would keep the thread spinning, so each question waits a little,
    // and the log hears of the wait once a second.
    int waited = 0;
    int warnAt = 0;
    uint8_t nodeId = OwnNodeIdUnknown;
    while ((nodeId = m_busQueryHandler->getOwnNodeId(0)) == OwnNodeIdUnknown) {
        // With the default 100 ms pause, the first miss warns at 0 ms and moves warnAt to 1000.
        // The misses at 100 to 900 ms stay silent, the one at 1000 ms warns again, and so on.
        // waited adds up the requested pauses, not the time actually measured.
        if (waited >= warnAt) {
            LOGF(LogLevel::Warning, "Own node id not known yet, waited %d ms", waited);
            warnAt = waited + OwnNodeIdWarningIntervalMs;
        }
        m_pause(OwnNodeIdPauseMs);
        waited += OwnNodeIdPauseMs;
    }
    return nodeId;
}

void FunctionUnitMapper::updateOwnNodeId()
{
    // Clearing the id first means that anything reading getOwnNodeId or getOwnNode during the wait
    // sees 0 and no own node, not the previous id.
    m_ownNodeId = OwnNodeIdUnknown;
    m_ownNodeId = askOwnNodeId();
}

void FunctionUnitMapper::waitForOwnNodeId()
{
    // The answer is thrown away, so m_ownNodeId keeps whatever updateOwnNodeId stored earlier.
    askOwnNodeId();
}

// --- Nodes ------------------------------------------------------------------

INode *FunctionUnitMapper::getOwnNode()
{
    if (m_ownNodeId == OwnNodeIdUnknown || m_ownNodeId == OwnNodeIdNone)
        return nullptr;
    return getNode(m_ownNodeId, 0);
}

INode *FunctionUnitMapper::getMasterNode(uint8_t lineId)
{
    // The master of a line is the node with id 1 on it; the result is null when no node has that
    // address.
    return getNode(1, lineId);
}

INode *FunctionUnitMapper::getNode(uint8_t nodeId, uint8_t lineId)
{
    // The first match in registration order wins, whether the node is active or not. A node added
    // twice is found at its first entry.
    for (INode *node : qAsConst(m_nodes)) {
        if (node->getNodeId() == nodeId && node->getLineId() == lineId)
            return node;
    }
    return nullptr;
}

QList<INode *> FunctionUnitMapper::getActiveNodes()
{
    QList<INode *> nodes;
    for (INode *node : qAsConst(m_nodes)) {
        if (node->isActive())
            nodes.append(node);
    }
    return nodes;
}

QList<INode *> FunctionUnitMapper::getInactiveNodes()
{
    QList<INode *> nodes;
    for (INode *node : qAsConst(m_nodes)) {
        if (!node->isActive())
            nodes.append(node);
    }
    return nodes;
}

void FunctionUnitMapper::addNode(INode *node)
{
    if (!node)
        return;
    // Only a concrete Node is initialised and can get the listener; any other INode is just
    // listed.
    auto *concrete = dynamic_cast<Node *>(node);
    if (concrete)
        concrete->initialize();
    // The node is appended before the own-node check because getOwnNode finds nodes only through
    // m_nodes. Without this order the comparison would fail for a node that is not yet listed.
    m_nodes.append(node);
    // The event log is read on the own node only.
    if (concrete && getOwnNode() == node)
        concrete->createApplianceEventListener(this);
}

// Always reports true; a null node is ignored.
bool FunctionUnitMapper::deactivateNode(INode *node)
{
    if (node)
        node->deactivate();
    return true;
}

// The same as deactivateNode: true in every case, and a null node is ignored.
bool FunctionUnitMapper::activateNode(INode *node)
{
    if (node)
        node->activate();
    return true;
}

std::vector<std::pair<uint8_t, uint8_t>> FunctionUnitMapper::getActiveNodeAddresses()
{
    std::vector<std::pair<uint8_t, uint8_t>> addresses;
    for (INode *node : qAsConst(m_nodes)) {
        if (node->isActive())
            addresses.emplace_back(node->getLineId(), node->getNodeId());
    }
    return addresses;
}

QList<int> FunctionUnitMapper::getXelbusNodeIds()
{
    QList<int> ids;
    for (INode *node : qAsConst(m_nodes)) {
        const int id = node->getXelbusNodeId();
        // Ids outside 1 to 254 are left out. An id is listed again if two nodes report it.
        if (id >= 1 && id <= 254)
            ids.append(id);
    }
    return ids;
}

// --- Function units ---------------------------------------------------------

QList<FunctionUnit *> FunctionUnitMapper::merged(const std::function<QList<FunctionUnit *>(INode *)> &ask)
{
    // Each active node's list is appended whole, so the units come in node order and then in each
    // node's own order. Duplicates are kept.
    QList<FunctionUnit *> units;
    for (INode *node : qAsConst(m_nodes)) {
        if (node->isActive())
            units.append(ask(node));
    }
    return units;
}

QList<FunctionUnit *> FunctionUnitMapper::getZoneFunctionUnits(bool includeType1, bool includeCH, bool includeDHW,
                                                               bool includeDHWPrimary)
{
    // The flags are captured by value, and merged calls the lambda once for each active node.
    return merged([=](INode *node) {
        return node->getZoneFunctionUnits(includeType1, includeCH, includeDHW, includeDHWPrimary);
    });
}

QList<FunctionUnit *> FunctionUnitMapper::getDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable)
{
    QList<FunctionUnit *> units;
    // Walks the same active nodes in the same order as merged, so this list is ordered like the
    // other list queries.
    const QList<INode *> nodes = getActiveNodes();
    for (INode *node : nodes)
        units.append(node->getDHWFunctionUnits(includeDHWZones, onlyBoostCapable));
    return units;
}

QList<FunctionUnit *> FunctionUnitMapper::getProducerFunctionUnits()
{
    return merged([](INode *node) { return node->getProducerFunctionUnits(); });
}

QList<FunctionUnit *> FunctionUnitMapper::getOutdoorSensorFunctionUnits()
{
    return merged([](INode *node) { return node->getOutdoorSensorFunctionUnits(); });
}

QList<FunctionUnit *> FunctionUnitMapper::getGenericFunctionUnits(bool includeHidden)
{
    return merged([=](INode *node) { return node->getGenericFunctionUnits(includeHidden); });
}

QList<FunctionUnit *> FunctionUnitMapper::getFunctionUnits(bool includeHidden)
{
    return merged([=](INode *node) { return node->getFunctionUnits(includeHidden); });
}

FunctionUnit *FunctionUnitMapper::getFunctionUnitByType(uint16_t id, int variant, int subtype)
{
    for (INode *node : qAsConst(m_nodes)) {
        // Inactive nodes are asked too. The first non-null unit in registration order wins, so a
        // unit of the same type on a later node is never returned.
        if (FunctionUnit *unit = node->getFunctionUnitByType(id, variant, subtype))
            return unit;
    }
    return nullptr;
}

QList<FunctionUnit *> FunctionUnitMapper::getFunctionUnitsByType(uint16_t id, int variant, int subtype)
{
    QList<FunctionUnit *> units;
    for (INode *node : qAsConst(m_nodes))
        units.append(node->getFunctionUnitsByType(id, variant, subtype));
    return units;
}

FunctionUnit *FunctionUnitMapper::getFunctionUnit(uint16_t id, int subIndex, int variant, int subtype)
{
    for (INode *node : qAsConst(m_nodes)) {
        if (FunctionUnit *unit = node->getFunctionUnit(id, subIndex, variant, subtype))
            return unit;
    }
    return nullptr;
}

// --- Activity names ---------------------------------------------------------

IMetaDataPointString *FunctionUnitMapper::getActivityNameDataPoint(bool cooling, int activity)
{
    if (IMetaDataPointString *name = activityName(getMasterNode(0), cooling, activity))
        return name;
    QList<INode *> nodes = getActiveNodes();
    // Only a copy is sorted, so m_nodes keeps its registration order. For example, active nodes
    // with ids 5, 2 and 9 are asked as 2, 5, 9.
    std::sort(nodes.begin(), nodes.end(),
              [](INode *left, INode *right) { return left->getNodeId() < right->getNodeId(); });
    for (INode *node : qAsConst(nodes)) {
        if (IMetaDataPointString *name = activityName(node, cooling, activity))
            return name;
    }
    return nullptr;
}

QVector<IMetaDataPointString *> FunctionUnitMapper::activityNameDataPoints(bool cooling,
                                                                          QVector<IMetaDataPointString *> &names)
{
    // Only activity 0 is checked. When it has a datapoint, all six adapters are made, even if
    // later activities have none.
    if (!getActivityNameDataPoint(cooling, 0)) {
        // Adapters made before are left alone: callers may still hold them.
        names = QVector<IMetaDataPointString *>();
        return names;
    }
    // A non-empty list is returned as it is, so each kind is built only once. After an empty
    // result, the next call that finds a datapoint builds six new adapters.
    if (names.isEmpty()) {
        for (int activity = 0; activity < ActivityCount; ++activity)
            names.append(new ActivityNameMetaDataPointAdapter(this, cooling, activity));
    }
    return names;
}

QVector<IMetaDataPointString *> FunctionUnitMapper::getHeatingActivityNameDataPoints()
{
    return activityNameDataPoints(false, m_heatingActivityNames);
}

QVector<IMetaDataPointString *> FunctionUnitMapper::getCoolingActivityNameDataPoints()
{
    return activityNameDataPoints(true, m_coolingActivityNames);
}

void FunctionUnitMapper::refreshActivityNames()
{
    // Hidden units are included so that their time programs also refresh. Null units and units
    // without a time program are skipped.
    for (FunctionUnit *unit : getFunctionUnits(true)) {
        if (ITimeProgram *program = unit ? unit->getTimeProgram() : nullptr)
            program->updateActivities();
    }
}

QStringList FunctionUnitMapper::getDefaultActivityNames() const
{
    // The order follows activity numbers 0 to 5, matching the six adapters. qtTrId looks the ids
    // up at call time, so a call after a change of language gives the new texts.
    return {qtTrId("ACTIVITY_SLEEP"),   qtTrId("ACTIVITY_HOME"),    qtTrId("ACTIVITY_AWAY"),
            qtTrId("ACTIVITY_MORNING"), qtTrId("ACTIVITY_EVENING"), qtTrId("ACTIVITY_CUSTOM")};
}
