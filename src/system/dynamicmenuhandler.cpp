/*
 * Serves a node's dynamic menus from descriptor tables kept as sub-indexes of one datapoint,
 * parsed again on every call. Before a properties table is read, selectTableFormat ensures a
 * format is selected, copying one from the device's format choices when needed. Parameter, signal
 * and counter tables are picked by access level plus an offset; the other menus use fixed
 * sub-indexes. The maximum access level is read and checked against 1 to 3, with 2 as the
 * fallback.
 */
#include "system/dynamicmenuhandler.h"

#include "datapoints/idatapointpool.h"
#include "datapoints/imetadatapointenum.h"
#include "dictionary/datapointdescriptorparser.h"
#include "dictionary/datapointindexes.h"
#include "foundation/logger.h"

namespace {

constexpr uint16_t MaximumAccessLevel = 0x303E;

constexpr int DefaultAccessLevel = 2;
constexpr int HighestLevel = 3;
// Parameters sit at the access level, signals 5 above it and counters 10 above it. Example: level
// 2 reads sub-indexes 2, 7 and 12.
constexpr int SignalOffset = 5;
constexpr int CounterOffset = 10;
constexpr int Menu16 = 16;
constexpr int Menu17 = 17;
constexpr int Menu18 = 18;
// These are sub-indexes of the fixed tables. All are parsed at the highest level except the output
// test table, which has its own parser.
constexpr int OutputTestTable = 19;
constexpr int InputTestTable = 20;

// The first byte of a datapoint's raw value, 0 when it has none.
uint8_t firstByte(IMetaDataPoint *dataPoint)
{
    const QByteArray bytes = dataPoint->readRaw(nullptr, 0);
    // An empty raw value gives 0, so callers treat it like an unset choice.
    return bytes.isEmpty() ? 0 : uint8_t(bytes.at(0));
}

} // namespace

DynamicMenuHandler::DynamicMenuHandler(IDatapointPool *datapointPool)
    : m_datapointPool(datapointPool)
{}

int DynamicMenuHandler::getMaximumAllowedAccessLevel()
{
    auto *level = dynamic_cast<IMetaDataPointEnum *>(m_datapointPool->getMetaDataPoint(MaximumAccessLevel, 0));
    // A missing datapoint, or one that is not an enumeration, is logged and gives level 2.
    if (!level) {
        LOGF(LogLevel::Warning, "Datapoint %x not found", MaximumAccessLevel);
        return DefaultAccessLevel;
    }
    bool ok = false;
    const int value = level->getValue(&ok, 0);
    // A failed read or a value outside 1 to 3 also gives 2. Example: a device reporting 5 gets 2,
    // not 3.
    return ok && value >= 1 && value <= HighestLevel ? value : DefaultAccessLevel;
}

void DynamicMenuHandler::selectTableFormat()
{
    IMetaDataPoint *selected = m_datapointPool->getMetaDataPoint(DatapointIndex::SelectedFormat, 0);
    if (!selected)
        return;
    const QByteArray current = selected->readRaw(nullptr, 0);
    // Formats 1 and 2 are kept. An empty value or any other format is replaced.
    if (!current.isEmpty() && (current.at(0) == 1 || current.at(0) == 2))
        return;

    uint8_t format = 0;
    if (IMetaDataPoint *choice = m_datapointPool->getMetaDataPoint(DatapointIndex::FormatChoices, 0)) {
        // Sub-index 0 of the choices holds the sub-index of the chosen entry, whose first byte is
        // the format. A 0 there or a missing entry leaves format 0.
        const uint8_t subIndex = firstByte(choice);
        if (subIndex != 0) {
            if (IMetaDataPoint *chosen = m_datapointPool->getMetaDataPoint(DatapointIndex::FormatChoices, subIndex))
                format = firstByte(chosen);
        }
    }
    // The write happens even when no choice was found, so an unselected format becomes 0.
    selected->writeRaw(QByteArray(1, char(format)));
}

std::vector<DatapointProperties> DynamicMenuHandler::readDescriptors(int subIndex, int level)
{
    // The format is checked before every properties table read, so any such request may write to
    // the device.
    selectTableFormat();
    IMetaDataPoint *table = m_datapointPool->getMetaDataPoint(DatapointIndex::DescriptorTables, subIndex);
    if (!table)
        return {};
    // The level is narrowed to a byte for the parser, which receives the whole raw table.
    return parseDatapointDescriptors(table->readRaw(nullptr, 0), uint8_t(level));
}

std::vector<DatapointProperties> DynamicMenuHandler::getParameterDescriptors(int accessLevel)
{
    return readDescriptors(accessLevel, accessLevel);
}

std::vector<DatapointProperties> DynamicMenuHandler::getSignalDescriptors(int accessLevel)
{
    return readDescriptors(accessLevel + SignalOffset, accessLevel);
}

std::vector<DatapointProperties> DynamicMenuHandler::getCounterDescriptors(int accessLevel)
{
    return readDescriptors(accessLevel + CounterOffset, accessLevel);
}

std::vector<DatapointProperties> DynamicMenuHandler::getInputTestDescriptors()
{
    return readDescriptors(InputTestTable, HighestLevel);
}

std::vector<DatapointProperties> DynamicMenuHandler::getDynamicMenu18Descriptors()
{
    return readDescriptors(Menu18, HighestLevel);
}

std::vector<DatapointProperties> DynamicMenuHandler::getDynamicMenu17Descriptors()
{
    return readDescriptors(Menu17, HighestLevel);
}

std::vector<DatapointProperties> DynamicMenuHandler::getDynamicMenu16Descriptors()
{
    return readDescriptors(Menu16, HighestLevel);
}

std::vector<OutputTestDescriptor> DynamicMenuHandler::getOutputTestDescriptors()
{
    // The output test table is read without selectTableFormat and goes through its own parser.
    IMetaDataPoint *table = m_datapointPool->getMetaDataPoint(DatapointIndex::DescriptorTables, OutputTestTable);
    if (!table)
        return {};
    return parseOutputTestDescriptors(table->readRaw(nullptr, 0));
}
