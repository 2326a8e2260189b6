/*
 * Builds a discovery structure from a JSON document by walking it top-down. The document reader
 * takes the two numbers and the node list, then the discoverer. Each node reader takes its own
 * fields and its three capped lists, using the function-group, zone and producer readers. Small
 * helpers in the anonymous namespace copy a value only when the key holds the matching JSON type,
 * so a field otherwise keeps the default of its freshly built record. The optional `dropped`
 * counter is passed down to every list, so elements left off at the node level and inside any node
 * are added to the same total.
 */
#include "system/systemdiscoverystructurejson.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A missing key or a non-string value leaves `field` as it was; an empty string is copied like any
// other.
void readText(const QJsonObject &object, const char *key, std::string &field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        field = value.toString().toStdString();
}

void readFlag(const QJsonObject &object, const char *key, bool &field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isBool())
        field = value.toBool();
}

// Used only for the structure's two numbers, which are kept as doubles without truncation or range
// check.
void readDouble(const QJsonObject &object, const char *key, double &field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble())
        field = value.toDouble();
}

// Unsigned fields: truncated toward zero; outside the field's range unused.
template <typename T>
void readUnsigned(const QJsonObject &object, const char *key, T &field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key, a string or a bool leaves the field untouched; only JSON numbers reach the
    // range test.
    if (!value.isDouble())
        return;
    const double number = std::trunc(value.toDouble());
    // Worked case for a uint8_t field: 3.9 truncates to 3 and is stored; 256 exceeds 255 and is
    // ignored. NaN fails both comparisons, and an infinity fails the upper bound, so neither is
    // stored.
    if (number >= 0 && number <= double(std::numeric_limits<T>::max()))
        field = T(number);
}

// Every element of the array under `key`, in order, read as an object (an
// element of another type as an empty one), up to `limit` elements.
template <typename Record, typename Reader>
void readList(const QJsonObject &object, const char *key, std::vector<Record> &list, int limit, int *dropped,
              Reader read)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isArray())
        return;
    const QJsonArray array = value.toArray();
    // Example: 600 nodes with a limit of 512 gives taken = 512, and `dropped` grows by 88.
    const int taken = std::min(array.size(), limit);
    list.reserve(size_t(taken));
    // toObject() on a non-object element yields an empty object, so that element becomes a record
    // with every field at its default and keeps its position in the list.
    for (int i = 0; i < taken; ++i)
        list.push_back(read(array.at(i).toObject()));
    // The counter is only ever added to and never reset, so the caller sets its starting value. A
    // missing key or a non-array value returns earlier and leaves it untouched.
    if (dropped)
        *dropped += array.size() - taken;
}

} // namespace

uint8_t connectionSideFromText(const QString &text)
{
    // The match is exact and case-sensitive: "a" or " A" gives 0, the same as "X".
    if (text == QLatin1String("A"))
        return 1;
    if (text == QLatin1String("B"))
        return 2;
    return 0;
}

SystemDiscoveryStructure readSystemDiscoveryStructure(const QJsonDocument &document, int *dropped)
{
    SystemDiscoveryStructure structure;
    // An array, an empty or a null document reads as an empty object.
    const QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    readDouble(object, "version", structure.version);
    readDouble(object, "changeCounter", structure.changeCounter);
    // The lambda passes the same counter into each node, so records cut from a node's own lists
    // also count toward the caller's total.
    readList(object, "nodes", structure.nodes, MaxDiscoveredNodes, dropped,
             [dropped](const QJsonObject &node) { return readSystemDiscoveryNode(node, dropped); });
    const QJsonValue discoverer = object.value(QLatin1String("systemDiscoverer"));
    // A missing or non-object discoverer leaves the default-built one in place.
    if (discoverer.isObject())
        structure.systemDiscoverer = readSystemDiscoverer(discoverer.toObject());
    return structure;
}

SystemDiscoveryNode readSystemDiscoveryNode(const QJsonObject &object, int *dropped)
{
    SystemDiscoveryNode node;
    // Numeric IDs go through the range check of their own field type, so a value too large for
    // that type leaves the default.
    readUnsigned(object, "lineID", node.lineID);
    readUnsigned(object, "nodeID", node.nodeID);
    readText(object, "serialNumber", node.serialNumber);
    readUnsigned(object, "deviceType", node.deviceType);
    readUnsigned(object, "configurationNumber", node.configurationNumber);
    readText(object, "deviceName", node.deviceName);
    readUnsigned(object, "hardwareVersion", node.hardwareVersion);
    readText(object, "softwareVersion", node.softwareVersion);
    // Each of the three lists is capped at MaxRecordsPerNode on its own, so a node can keep up to
    // 255 of each kind.
    readList(object, "functionGroups", node.functionGroups, MaxRecordsPerNode, dropped,
             readSystemDiscoveryFunctionGroup);
    readList(object, "zones", node.zones, MaxRecordsPerNode, dropped, readSystemDiscoveryZone);
    readList(object, "producers", node.producers, MaxRecordsPerNode, dropped, readSystemDiscoveryProducer);
    return node;
}

SystemDiscoveryFunctionGroup readSystemDiscoveryFunctionGroup(const QJsonObject &object)
{
    SystemDiscoveryFunctionGroup group;
    readText(object, "functionGroupID", group.functionGroupID);
    readUnsigned(object, "functionGroupType", group.functionGroupType);
    const QJsonValue side = object.value(QLatin1String("connectionSide"));
    // Only a one-character string is mapped; an empty or longer string, or a non-string, leaves
    // connectionSide at its default rather than the 0 the mapping would give.
    if (side.isString() && side.toString().size() == 1)
        group.connectionSide = connectionSideFromText(side.toString());
    return group;
}

SystemDiscoveryZone readSystemDiscoveryZone(const QJsonObject &object)
{
    SystemDiscoveryZone zone;
    readText(object, "zoneIndex", zone.zoneIndex);
    readUnsigned(object, "subIndex", zone.subIndex);
    readText(object, "functionGroupID", zone.functionGroupID);
    readUnsigned(object, "functionGroupType", zone.functionGroupType);
    readUnsigned(object, "zoneType", zone.zoneType);
    readFlag(object, "primary", zone.primary);
    readText(object, "friendlyName", zone.friendlyName);
    readUnsigned(object, "rotaryButtonSetting", zone.rotaryButtonSetting);
    readText(object, "linkedRoomUnit", zone.linkedRoomUnit);
    readUnsigned(object, "zoneIcon", zone.zoneIcon);
    readFlag(object, "openThermPresent", zone.openThermPresent);
    return zone;
}

SystemDiscoveryProducer readSystemDiscoveryProducer(const QJsonObject &object)
{
    SystemDiscoveryProducer producer;
    readText(object, "producerIndex", producer.producerIndex);
    readUnsigned(object, "functionGroupType", producer.functionGroupType);
    readFlag(object, "coolingSupported", producer.coolingSupported);
    readFlag(object, "electricSupported", producer.electricSupported);
    return producer;
}

SystemDiscoverer readSystemDiscoverer(const QJsonObject &object)
{
    SystemDiscoverer discoverer;
    readText(object, "serialNumber", discoverer.serialNumber);
    readUnsigned(object, "deviceType", discoverer.deviceType);
    readText(object, "deviceName", discoverer.deviceName);
    readUnsigned(object, "hardwareVersion", discoverer.hardwareVersion);
    readText(object, "softwareVersion", discoverer.softwareVersion);
    // The key uses "DownStream" with a capital S, unlike the field name before it; a document must
    // spell it this way to be read.
    readUnsigned(object, "firstDownstreamNode", discoverer.firstDownstreamNode);
    readUnsigned(object, "firstDownStreamZoneSubIndex", discoverer.firstDownStreamZoneSubIndex);
    return discoverer;
}
