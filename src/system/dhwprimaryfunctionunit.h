#pragma once

#include "system/dhwprimaryactivity.h"
#include "system/functionunit.h"
#include "system/idhwboost.h"
#include "system/idhwfunctionunit.h"
#include "system/systemdiscoveryzone.h"
#include "system/timeprogramzonedhwprimary.h"

// The primary hot-water circuit of a node (function group 0x0140), made from
// its zone record: its datapoints sit at the record's sub-index; it has its
// hot-water programs, its activity and, for zone types 1 and 2, the boost.
class DHWPrimaryFunctionUnit : public FunctionUnit, public IDHWBoost, public IDHWFunctionUnit
{
public:
    DHWPrimaryFunctionUnit(INode *node, SystemDiscoveryZone zone);
    ~DHWPrimaryFunctionUnit() override;

    int getSubIndex() override { return m_zone.subIndex; }
    ITimeProgram *getTimeProgram() override { return &m_timeProgram; }
    IConsumerActivity *getConsumerActivity() override { return &m_activity; }
    // The dictionary's short text of the group, not the circuit's friendly
    // name.
    QString getName() override;
    // The zone rule: the record's group number | (primary ? 0 : 1) << 16 |
    // type << 24.
    uint32_t getFunctionGroupType() override;
    bool isBoostAvailable() override { return isBoostCapable(); }
    bool isBoostCapable() override;
    // Sets the hot water's boost end (0x3660) the minutes from now.
    void startBoost(int minutes) override;

    // The assembler's update: the record is replaced, the program and the
    // activity stay.
    void updateZone(const SystemDiscoveryZone &zone);
    uint8_t getZoneType() const { return m_zone.zoneType; }

private:
    SystemDiscoveryZone m_zone;
    TimeProgramZoneDHWPrimary m_timeProgram;
    DHWPrimaryActivity m_activity;
};
