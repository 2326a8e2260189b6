/*
 * Describes the shared installation twice: install writes each device's raw datapoint values into
 * a FakeBusQuery, and boiler, thisUnit, heatPump and discovered return the SystemDiscoveryNode
 * records a discovery of that bus should produce. Both halves use the header's constants, so a
 * value changed on one side must be changed on the other too. The u8, u16, u32 and text helpers
 * give the byte form that install stores.
 */
#include "fakeinstallation.h"

#include "fakebusquery.h"

QByteArray FakeInstallation::u8(uint8_t value)
{
    return QByteArray(1, char(value));
}

// Low byte first: BoilerDeviceType 0x1A01 becomes the two bytes 0x01, 0x1A.
QByteArray FakeInstallation::u16(uint16_t value)
{
    QByteArray bytes;
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
    return bytes;
}

// The low 16 bits come first, each half low byte first, so BoilerSerial 12345 (0x3039) becomes
// 0x39, 0x30, 0x00, 0x00.
QByteArray FakeInstallation::u32(uint32_t value)
{
    return u16(uint16_t(value & 0xFFFF)) + u16(uint16_t(value >> 16));
}

// QByteArray(const char *) stops at the first NUL, so the terminator is appended by hand; text("")
// yields the single byte 0.
QByteArray FakeInstallation::text(const char *value)
{
    return QByteArray(value) + '\0';
}

void FakeInstallation::setStatusByte(FakeBusQuery &bus, uint8_t line, uint8_t node, int byte, uint8_t value)
{
    // A stored record of any other length, or none, becomes 24 zero bytes first. An out-of-range
    // byte index changes nothing, yet the record is still written back, so a node that had no
    // record then has a zeroed one.
    static const int recordSize = 24;
    QByteArray record = bus.value(line, node, 0x503F, 0);
    if (record.size() != recordSize)
        record = QByteArray(recordSize, '\0');
    if (byte >= 0 && byte < recordSize)
        record[byte] = char(value);
    bus.setValue(line, node, 0x503F, 0, record);
}

void FakeInstallation::install(FakeBusQuery &bus)
{
    // The boiler, which also tells the line's highest node id.
    const uint8_t l = BoilerLine;
    const uint8_t b = BoilerNode;
    bus.setValue(l, b, 0x1F85, 0, u8(ThisUnitNode));
    // The serial at sub-index 10, the device type at 2 and the number at 3 match serialNumber,
    // deviceType and hardwareVersion in boiler().
    bus.setValue(l, b, 0x2001, 10, u32(BoilerSerial));
    bus.setValue(l, b, 0x2001, 2, u16(BoilerDeviceType));
    bus.setValue(l, b, 0x2001, 3, u16(2));
    bus.setValue(l, b, 0x3018, 0, u16(1));
    bus.setValue(l, b, 0x503D, 1, u8(0));
    bus.setValue(l, b, 0x3019, 0, u8(4));
    bus.setValue(l, b, 0x3019, 1, QByteArray::fromHex("01010002")); // CH zones
    bus.setValue(l, b, 0x3019, 2, QByteArray::fromHex("40010007")); // primary hot water
    bus.setValue(l, b, 0x3019, 3, QByteArray::fromHex("01100101")); // producer, side A
    bus.setValue(l, b, 0x3019, 4, QByteArray::fromHex("02030100")); // outdoor sensor, side A
    bus.setValue(l, b, 0x5097, 0, u8(0x1A));
    bus.setValue(l, b, 0x3404, 0, u8(2));
    bus.setValue(l, b, 0x3404, 1, u8(1));
    bus.setValue(l, b, 0x3404, 2, u8(2));
    bus.setValue(l, b, 0x340F, 1, text("Living room"));
    // The second zone's custom name is empty, which is why boiler() expects "Zone 1A": the default
    // text at 0x3410 sub-index 2 joined with the 0x1A stored at 0x5097.
    bus.setValue(l, b, 0x340F, 2, text(""));
    bus.setValue(l, b, 0x3410, 1, text("Zone"));
    bus.setValue(l, b, 0x3410, 2, text("Zone"));
    bus.setValue(l, b, 0x3464, 1, u32(0));
    bus.setValue(l, b, 0x3464, 2, u32(0));
    bus.setValue(l, b, 0x5414, 1, u8(0));
    // The value is 1 only for the second zone, the one that boiler() marks openThermPresent.
    bus.setValue(l, b, 0x5414, 2, u8(1));
    bus.setValue(l, b, 0x365B, 0, u8(1));
    bus.setValue(l, b, 0x3012, 0, u8(0));
    bus.setValue(l, b, 0x301E, 0, u8(0));
    bus.setValue(l, b, 0x301F, 0, u8(0));

    // This control unit.
    const uint8_t u = ThisUnitNode;
    bus.setValue(ThisUnitLine, u, 0x2001, 10, u32(ThisUnitSerial));
    bus.setValue(ThisUnitLine, u, 0x2001, 2, u16(ThisUnitDeviceType));
    bus.setValue(ThisUnitLine, u, 0x2001, 3, u16(1));
    bus.setValue(ThisUnitLine, u, 0x3018, 0, u16(1));
    bus.setValue(ThisUnitLine, u, 0x503D, 1, u8(0));
    bus.setValue(ThisUnitLine, u, 0x3019, 0, u8(0));
    bus.ownNodeId = ThisUnitNode;

    // The heat pump, alone on line 1.
    const uint8_t hl = HeatPumpLine;
    const uint8_t h = HeatPumpNode;
    bus.setValue(hl, h, 0x1F85, 0, u8(1));
    bus.setValue(hl, h, 0x2001, 10, u32(HeatPumpSerial));
    bus.setValue(hl, h, 0x2001, 2, u16(HeatPumpDeviceType));
    bus.setValue(hl, h, 0x2001, 3, u16(1));
    bus.setValue(hl, h, 0x3018, 0, u16(1));
    bus.setValue(hl, h, 0x503D, 1, u8(0));
    bus.setValue(hl, h, 0x3019, 0, u8(1));
    bus.setValue(hl, h, 0x3019, 1, QByteArray::fromHex("01100121")); // heat-pump producer, side A
    bus.setValue(hl, h, 0x3012, 0, u8(1));
    bus.setValue(hl, h, 0x301E, 0, u8(1));
    bus.setValue(hl, h, 0x301F, 0, u8(1));
}

SystemDiscoveryNode FakeInstallation::boiler()
{
    SystemDiscoveryNode node;
    node.lineID = BoilerLine;
    node.nodeID = BoilerNode;
    // std::to_string gives the decimal text, "12345" here, matching the u32 written at 0x2001
    // sub-index 10.
    node.serialNumber = std::to_string(BoilerSerial);
    node.deviceType = BoilerDeviceType;
    node.hardwareVersion = 2;
    node.configurationNumber = 1;
    node.functionGroups = {{"101", 2, 0}, {"140", 7, 0}, {"1001", 1, 1}, {"302", 0, 1}};

    SystemDiscoveryZone living;
    living.subIndex = 1;
    living.functionGroupID = "0101";
    living.functionGroupType = 2;
    living.friendlyName = "Living room";
    living.rotaryButtonSetting = 0x1A;

    // Starts as a copy of living, so it keeps functionGroupID "0101" and rotaryButtonSetting 0x1A;
    // only the fields set below differ.
    SystemDiscoveryZone second = living;
    second.subIndex = 2;
    second.functionGroupType = 3;
    second.friendlyName = "Zone 1A";
    second.openThermPresent = true;

    SystemDiscoveryZone primary;
    primary.subIndex = 1;
    primary.functionGroupID = "0140";
    primary.functionGroupType = 7;
    primary.primary = true;
    primary.friendlyName = "DHW Primary";
    primary.rotaryButtonSetting = 0x1A;

    // Zones in the order of the entries that make them.
    node.zones = {living, second, primary};

    SystemDiscoveryProducer producer;
    producer.producerIndex = "1001";
    producer.functionGroupType = 1;
    node.producers = {producer};
    return node;
}

SystemDiscoveryNode FakeInstallation::thisUnit()
{
    SystemDiscoveryNode node;
    node.lineID = ThisUnitLine;
    node.nodeID = ThisUnitNode;
    node.serialNumber = std::to_string(ThisUnitSerial);
    node.deviceType = ThisUnitDeviceType;
    node.hardwareVersion = 1;
    node.configurationNumber = 1;
    return node;
}

SystemDiscoveryNode FakeInstallation::heatPump()
{
    SystemDiscoveryNode node;
    node.lineID = HeatPumpLine;
    node.nodeID = HeatPumpNode;
    node.serialNumber = std::to_string(HeatPumpSerial);
    node.deviceType = HeatPumpDeviceType;
    node.hardwareVersion = 1;
    node.configurationNumber = 1;
    node.functionGroups = {{"1001", 0x21, 1}};
    SystemDiscoveryProducer producer;
    producer.producerIndex = "1001";
    producer.functionGroupType = 0x21;
    producer.coolingSupported = true;
    node.producers = {producer};
    return node;
}

SystemDiscoveryStructure FakeInstallation::discovered()
{
    SystemDiscoveryStructure structure;
    structure.nodes = {boiler(), thisUnit(), heatPump()};
    return structure;
}
