#pragma once

#include "datapointbench.h"
#include "foundation/installermodetype.h"
#include "scriptednode.h"
#include "system/iactivitynameprovider.h"
#include "system/systemdiscoveryzone.h"

#include <QDateTime>
#include <QList>

#include <memory>

class IFunctionUnit;

// What the tests of the function units and what they embed share: one node
// on a fake bus, whose device answers every properties query with wide
// limits, and helpers that put values on that bus as the device would answer
// them. The test loads the dictionary (dictionary(), data/system/).
class UnitBench
{
public:
    static constexpr uint8_t Line = 0;
    static constexpr uint8_t NodeId = 1;

    // A switch point of a day: hour, minute, activity.
    struct Slot
    {
        int hour;
        int minute;
        int activity;
    };

    // The path of a test dictionary ("zones.xml", "producers.xml"), for
    // ObjectDictionaryHelper::resetForTesting.
    static QString dictionary(const char *name);
    // A zone record of the function group "0101" (or another one).
    static SystemDiscoveryZone zone(uint8_t type, uint8_t subIndex, bool primary = false,
                                    const char *functionGroupId = "0101");

    // For init() and cleanup(): a new bus and node, then none; tearDown also
    // puts the access level back to User.
    void setUp();
    void tearDown();

    // The access level of the person at the unit (InstallerMode).
    static void setAccessLevel(InstallerModeType::InstallerModeEnum level);
    // Byte `byte` (0 to 23) of the node's status record (0x503F), the others
    // kept.
    void setStatusByte(int byte, uint8_t value);

    // One byte (an enumeration).
    void setByte(uint16_t index, uint8_t subIndex, uint8_t value);
    // A signed 16-bit value in tenths.
    void setTenths(uint16_t index, uint8_t subIndex, double value);
    // A 19-byte day datapoint holding the switch points.
    void setDay(uint16_t index, uint8_t subIndex, const QList<Slot> &switchPoints);
    // A timestamp, written through the unit's datapoint (invalid: not set).
    static void setDate(IFunctionUnit &unit, uint16_t index, const QDateTime &dateTime);
    void failReads(uint16_t index, uint8_t subIndex);
    // Reads of the address since the last setUp.
    int readsOf(uint16_t index, uint8_t subIndex) const;

    DataPointBench bench {Line, NodeId};
    std::unique_ptr<ScriptedNode> node;
};

// The six activity names of each kind as a unit hands them out (0x340D and
// 0x3411, sub-indexes 1 to 6).
class UnitActivityNames : public IActivityNameProvider
{
public:
    explicit UnitActivityNames(IFunctionUnit *unit) : m_unit(unit) {}
    QVector<IMetaDataPointString *> getHeatingActivityNameDataPoints() override { return names(0x340D); }
    QVector<IMetaDataPointString *> getCoolingActivityNameDataPoints() override { return names(0x3411); }

private:
    QVector<IMetaDataPointString *> names(uint16_t index);
    IFunctionUnit *m_unit;
};
