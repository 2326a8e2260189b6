#pragma once

#include "fakebusquery.h"
#include "scriptednode.h"

#include "app/datamodel.h"

#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <utility>

class FunctionUnit;
class SpecializedFunctionGroupRepresentation;

// A model that stands for the screen a tile opens.
class StubModel : public DataModel
{
public:
    StubModel()
        : DataModel(QString(), QString())
    {}
};

// A key of a tile's detail map, as text.
QString detailKey(const SpecializedFunctionGroupRepresentation &tile, const char *name);

// An installation for the tests of the screens that list its tiles (the
// home screen), built unit by unit: nodes on a fake bus behind the
// registry's handler (FunctionUnitMapper), whose devices answer every
// properties query, with function units of any group, variant and subtype.
// The dictionary is data/home/tiles.xml (its comment says which datapoints
// each group has). The appliance state reads the nodes' status records from
// the same bus.
class TileInstallation
{
public:
    // A node whose system-bus id the test sets, and which can lack datapoints
    // of its own (the service notification, the load-test mode).
    class TileNode : public ScriptedNode
    {
    public:
        using ScriptedNode::ScriptedNode;

        int getXelbusNodeId() override { return xelbusId; }
        IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override;
        IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t objectIndex, int subIndex) override;
        // The monitor set, else the node's own.
        ITrendingStringMonitor *getTrendingStringMonitor() override
        {
            return monitor ? monitor : ScriptedNode::getTrendingStringMonitor();
        }

        int xelbusId = -1;
        ITrendingStringMonitor *monitor = nullptr;
        // Indexes (at sub-index 0) the device does not have.
        QSet<uint16_t> lacking;
    };

    // For initTestCase and cleanupTestCase: the dictionary.
    static void loadDictionary();
    static void unloadDictionary();

    // For init() and cleanup(): an empty installation, then none.
    void setUp();
    void tearDown();

    // The node at the address, made and registered at the first call (of
    // that device type, high byte first).
    TileNode *node(uint8_t line, uint8_t nodeId, uint16_t deviceType = 0x1A01);
    // A unit of the packed type (group, variant, subtype) on the node,
    // listed after the node's earlier units.
    FunctionUnit *unit(TileNode *node, uint16_t group, uint8_t variant, uint8_t subtype, const QString &name,
                       int subIndex = 0);
    // An enumeration's value on the node's bus.
    void setByte(TileNode *node, uint16_t index, uint8_t subIndex, uint8_t value);
    // The node's status record, with or without the flag that the water
    // pressure is measured (byte 3 bit 0).
    void setWaterPressureAvailable(TileNode *node, bool available);

    FakeBusQuery bus;

private:
    std::map<std::pair<uint8_t, uint8_t>, std::unique_ptr<TileNode>> m_nodes;
};
