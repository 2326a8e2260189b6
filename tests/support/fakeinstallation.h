#pragma once

#include "system/systemdiscoverystructure.h"

#include <QByteArray>

#include <cstdint>
#include <string>

class FakeBusQuery;

// The installation the model tests share, on the fake bus:
// - line 0, node 1, a boiler: two central-heating zones ("Living room" by its
//   name, the second by its default name "Zone" and the rotary switch 0x1A,
//   with an OpenTherm device), one primary hot-water circuit, a producer on
//   side A (no cooling) and an outdoor sensor group; highest node id 3;
// - line 0, node 3, this control unit, without function groups;
// - line 1, node 1, a heat pump: one heat-pump producer that can cool.
class FakeInstallation
{
public:
    static constexpr uint8_t BoilerLine = 0;
    static constexpr uint8_t BoilerNode = 1;
    static constexpr uint32_t BoilerSerial = 12345;
    static constexpr uint16_t BoilerDeviceType = 0x1A01;
    static constexpr uint8_t ThisUnitLine = 0;
    static constexpr uint8_t ThisUnitNode = 3;
    static constexpr uint32_t ThisUnitSerial = 30003;
    static constexpr uint16_t ThisUnitDeviceType = 0x1403;
    static constexpr uint8_t HeatPumpLine = 1;
    static constexpr uint8_t HeatPumpNode = 1;
    static constexpr uint32_t HeatPumpSerial = 40004;
    static constexpr uint16_t HeatPumpDeviceType = 0x2C01;

    // Stores every datapoint of the three devices on the bus.
    static void install(FakeBusQuery &bus);
    // What a discovery of the whole bus finds, in its order.
    static SystemDiscoveryStructure discovered();
    static SystemDiscoveryNode boiler();
    static SystemDiscoveryNode thisUnit();
    static SystemDiscoveryNode heatPump();

    // Byte `byte` (0 to 23) of the node's 24-byte status record (0x503F),
    // the other bytes as they were (0 when the node had none).
    static void setStatusByte(FakeBusQuery &bus, uint8_t line, uint8_t node, int byte, uint8_t value);

    // Datapoint values as the bus carries them.
    static QByteArray u8(uint8_t value);
    static QByteArray u16(uint16_t value);
    static QByteArray u32(uint32_t value);
    // Latin-1 text with its closing NUL.
    static QByteArray text(const char *value);
};
