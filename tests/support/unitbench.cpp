/*
 * Implements UnitBench's helpers. setUp builds a DataPointBench and a ScriptedNode at Line and
 * NodeId. The setters encode values into the bytes the fake bus holds for an address of that node,
 * and readsOf counts the reads the bus recorded. tearDown releases the node before the bench it
 * refers to.
 */
#include "unitbench.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "fakeinstallation.h"
#include "foundation/installermode.h"
#include "foundation/kvodate.h"

#include <cmath>

QString UnitBench::dictionary(const char *name)
{
    return QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/") + QLatin1String(name);
}

SystemDiscoveryZone UnitBench::zone(uint8_t type, uint8_t subIndex, bool primary, const char *functionGroupId)
{
    SystemDiscoveryZone record;
    record.subIndex = subIndex;
    record.functionGroupID = functionGroupId;
    record.functionGroupType = type;
    record.primary = primary;
    record.friendlyName = "Zone " + std::to_string(subIndex);
    return record;
}

void UnitBench::setUp()
{
    bench.setUp();
    // Created after bench.setUp, because the node talks through bench.handler.
    node = std::make_unique<ScriptedNode>(&bench.handler, Line, NodeId);
    node->initialize();
    // Replaces any scripted replies with this single properties reply for the synchronous queries.
    node->commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, 30000, 0x11)};
    // Drops the reads made by initialize, so readsOf counts only what the test itself triggers.
    bench.bus.reads.clear();
}

void UnitBench::tearDown()
{
    // Released first, since the node holds a pointer to bench.handler.
    node.reset();
    bench.tearDown();
    // The access level is a global singleton, so it is reset here rather than carried into the
    // next test.
    setAccessLevel(InstallerModeType::User);
}

void UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum level)
{
    InstallerMode::instance().setAccessMode(level);
}

void UnitBench::setStatusByte(int byte, uint8_t value)
{
    FakeInstallation::setStatusByte(bench.bus, Line, NodeId, byte, value);
}

void UnitBench::setByte(uint16_t index, uint8_t subIndex, uint8_t value)
{
    bench.bus.setValue(Line, NodeId, index, subIndex, QByteArray(1, char(value)));
}

void UnitBench::setTenths(uint16_t index, uint8_t subIndex, double value)
{
    // Rounded to tenths and stored little-endian. For example, 21.5 gives 215, stored as 0xD7 then
    // 0x00, and -0.5 gives -5, stored as 0xFB then 0xFF.
    const auto tenths = int16_t(std::lround(value * 10));
    QByteArray bytes(2, '\0');
    bytes[0] = char(tenths & 0xFF);
    bytes[1] = char((tenths >> 8) & 0xFF);
    bench.bus.setValue(Line, NodeId, index, subIndex, bytes);
}

void UnitBench::setDay(uint16_t index, uint8_t subIndex, const QList<Slot> &switchPoints)
{
    // One count byte followed by six 3-byte slots. In each slot, the first byte stays zero, the
    // second holds the activity in its high nibble, and the third holds minutes since midnight in
    // tens. For example, 6:30 with activity 2 gives 0x20 and 39.
    QByteArray bytes(19, '\0');
    bytes[0] = char(switchPoints.size());
    for (int i = 0; i < switchPoints.size(); ++i) {
        bytes[1 + 3 * i + 1] = char(switchPoints[i].activity << 4);
        bytes[1 + 3 * i + 2] = char((switchPoints[i].hour * 60 + switchPoints[i].minute) / 10);
    }
    bench.bus.setValue(Line, NodeId, index, subIndex, bytes);
}

void UnitBench::setDate(IFunctionUnit &unit, uint16_t index, const QDateTime &dateTime)
{
    // Looked up with sub-index -1. If the datapoint is missing or not a timestamp, nothing is
    // written.
    auto *date = dynamic_cast<IMetaDataPointTimestamp *>(unit.getMetaDataPoint(index, -1));
    if (date)
        date->setValue(dateTime.isValid() ? KVODate(dateTime) : KVODate());
}

void UnitBench::failReads(uint16_t index, uint8_t subIndex)
{
    bench.bus.failReadsOf(Line, NodeId, index, subIndex);
}

int UnitBench::readsOf(uint16_t index, uint8_t subIndex) const
{
    FakeBusQuery::Address address;
    address.line = Line;
    address.node = NodeId;
    address.index = index;
    address.subIndex = subIndex;
    // Counts every recorded read of this exact line, node, index and sub-index.
    return bench.bus.reads.count(address);
}

QVector<IMetaDataPointString *> UnitActivityNames::names(uint16_t index)
{
    QVector<IMetaDataPointString *> result;
    // Always six entries. An entry is null where the unit has no string datapoint at that
    // sub-index.
    for (int subIndex = 1; subIndex <= 6; ++subIndex)
        result.append(dynamic_cast<IMetaDataPointString *>(m_unit->getMetaDataPoint(index, subIndex)));
    return result;
}
