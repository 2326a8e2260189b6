/*
 * Builds a test installation of nodes and function units behind the FunctionUnitMapper registry,
 * with a FakeBusQuery answering bus reads. setUp resets the value cache and the registry and
 * points the registry's bus query handler at the fake bus. tearDown unhooks that handler and
 * resets the registry before the nodes it held are destroyed. Each node is made on the first
 * request for its line and node id and is owned by a map, while units are handed to their node.
 */
#include "tileinstallation.h"

#include "app/specializedfunctiongrouprepresentation.h"
#include "appliance/appliancestate.h"
#include "bus/busqueryhandler.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "dictionary/objectdictionaryhelper.h"
#include "simplefunctionunits.h"
#include "system/functionunitmapper.h"

IMetaDataPoint *TileInstallation::TileNode::getMetaDataPoint(uint16_t objectIndex, int subIndex)
{
    // Only whole-object lookups (sub-index 0 or below) of a lacking index give null; higher
    // sub-indexes still come from the node.
    return subIndex <= 0 && lacking.contains(objectIndex) ? nullptr : Node::getMetaDataPoint(objectIndex, subIndex);
}

IMetaDataPoint *TileInstallation::TileNode::findMandatoryMetaDataPoint(uint16_t objectIndex, int subIndex)
{
    return subIndex <= 0 && lacking.contains(objectIndex) ? nullptr
                                                           : Node::findMandatoryMetaDataPoint(objectIndex, subIndex);
}

void TileInstallation::loadDictionary()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/home/tiles.xml"));
}

void TileInstallation::unloadDictionary()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TileInstallation::setUp()
{
    AsynchronousDataPointValue::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    bus.reset();
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&bus);
    ApplianceState::instance().clear();
}

void TileInstallation::tearDown()
{
    ApplianceState::instance().clear();
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr);
    // The registry forgets the nodes before they go.
    FunctionUnitMapper::resetForTesting();
    m_nodes.clear();
    AsynchronousDataPointValue::resetForTesting();
}

TileInstallation::TileNode *TileInstallation::node(uint8_t line, uint8_t nodeId, uint16_t deviceType)
{
    // The map makes an empty slot on first access, so a later call with the same line and node id
    // returns the same node and ignores the device type it gets.
    std::unique_ptr<TileNode> &slot = m_nodes[{line, nodeId}];
    if (!slot) {
        FunctionUnitMapper *registry = FunctionUnitMapper::instance();
        slot = std::make_unique<TileNode>(registry->getBusQueryHandler(), line, nodeId, deviceType);
        // Every new node gets the same canned properties reply before it is registered.
        slot->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, 30000, 0x11)};
        registry->addNode(slot.get());
    }
    return slot.get();
}

FunctionUnit *TileInstallation::unit(TileNode *node, uint16_t group, uint8_t variant, uint8_t subtype,
                                     const QString &name, int subIndex)
{
    // The group fills bits 0–15, the variant bits 16–23 and the subtype bits 24–31: group 0x1001,
    // variant 1 and subtype 2 give 0x02011001.
    const uint32_t type = group | (uint32_t(variant) << 16) | (uint32_t(subtype) << 24);
    auto *unit = new SimpleFunctionUnit(node, type, subIndex, name);
    node->addFunctionUnit(unit);
    return unit;
}

void TileInstallation::setByte(TileNode *node, uint16_t index, uint8_t subIndex, uint8_t value)
{
    // The value goes out as a single byte.
    bus.setValue(node->getLineId(), node->getNodeId(), index, subIndex, QByteArray(1, char(value)));
}

void TileInstallation::setWaterPressureAvailable(TileNode *node, bool available)
{
    // No error: priority (byte 10) 255, current error (bytes 22, 23) 0xFFFF.
    QByteArray record(24, '\0');
    for (int byte : {10, 22, 23})
        record[byte] = char(0xFF);
    // Byte 3 is set to 1 or 0 as a whole, so bit 0 carries the flag and the other bits stay clear.
    record[3] = available ? char(0x01) : char(0x00);
    bus.setValue(node->getLineId(), node->getNodeId(), 0x503F, 0, record);
    // Clearing the appliance state drops what it holds, so nothing from the earlier record remains
    // in it.
    ApplianceState::instance().clear();
}

QString detailKey(const SpecializedFunctionGroupRepresentation &tile, const char *name)
{
    // A missing key gives an invalid QVariant, and so an empty string.
    return tile.detailItems().value(QString::fromLatin1(name)).toString();
}
