/*
 * device() names a tile node on the fake bus and adds its unit. When the device is listed, it
 * fills the node's fake menus with parameter, signal and counter records and gives each datapoint
 * a bus value. It then has the node update its datapoint configuration.
 */
#include "searchinstallation.h"

#include "dictionary/objectdictionaryhelper.h"
#include "system/functionunit.h"

namespace {

// Each record allows up to 200 and needs the given level to be written.
DatapointProperties record(uint16_t index, uint8_t subIndex, uint8_t writeLevel)
{
    DatapointProperties properties;
    properties.objectIndex = index;
    properties.subIndex = subIndex;
    properties.maximum = 200;
    properties.writeAccessLevel = writeLevel;
    return properties;
}

} // namespace

void SearchInstallation::loadDictionary()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/editors/search.xml"));
}

void SearchInstallation::unloadDictionary()
{
    ObjectDictionaryHelper::resetForTesting();
}

FunctionUnit *SearchInstallation::device(uint8_t line, uint8_t nodeId, const QString &name, int arrayElements,
                                         bool listed)
{
    TileInstallation::TileNode *node = tiles.node(line, nodeId);
    QByteArray text = name.toLatin1();
    text.append('\0');
    tiles.bus.setValue(line, nodeId, 0x300F, 0, text);
    FunctionUnit *unit = tiles.unit(node, 0x0302, 0, 0x00, name);
    // An unlisted device's menus are left untouched and its configuration is not updated.
    if (!listed)
        return unit;

    std::vector<DatapointProperties> parameters;
    for (uint16_t index : {0x3501, 0x3502, 0x3503, 0x3504, 0x3505, 0x3521}) {
        parameters.push_back(record(index, 0, 1));
        // Each value is the low byte of its index, e.g. 0x3521 reads 0x21.
        tiles.bus.setValue(line, nodeId, index, 0, QByteArray(1, char(index & 0xFF)));
    }
    // With arrayElements 0 or less the loop runs once, for element 3. With 4 it covers elements 1
    // to 4, each valued its own number.
    for (int element = arrayElements > 0 ? 1 : 3; element <= (arrayElements > 0 ? arrayElements : 3); ++element) {
        parameters.push_back(record(0x3510, uint8_t(element), 1));
        tiles.bus.setValue(line, nodeId, 0x3510, uint8_t(element), QByteArray(1, char(element)));
    }
    FakeDynamicMenuHandler &menus = *node->menuHandler;
    // Menu 1 gets a copy taken before 0x3520 is appended, so only menu 2 holds that level-3
    // record.
    menus.parameterMenus[1] = parameters;
    parameters.push_back(record(0x3520, 0, 3));
    tiles.bus.setValue(line, nodeId, 0x3520, 0, QByteArray(1, char(7)));
    menus.parameterMenus[2] = parameters;
    menus.signalMenus[1] = {record(0x5501, 0, 3)};
    tiles.bus.setValue(line, nodeId, 0x5501, 0, QByteArray(1, char(55)));
    menus.counterMenus[3] = {record(0x5701, 0, 3)};
    // The counter's four-byte value has every byte set to 1.
    tiles.bus.setValue(line, nodeId, 0x5701, 0, QByteArray(4, char(1)));
    node->updateDatapointConfiguration();
    return unit;
}
