/*
 * Builds one output-test actuator from the device's record and drives it. A chosen text is turned
 * into its position in the entry's command-value list, and that position is sent with the actuator
 * id through the node's command handler.
 */
#include "system/outputtestentry.h"

#include "datapoints/iservicetoolcommandhandler.h"
#include "foundation/logger.h"

namespace {

constexpr uint8_t ActuatorCommand = 0x69;
constexpr uint8_t SetActuatorValue = 1;

} // namespace

OutputTestEntry::OutputTestEntry(IServiceToolCommandHandler *commandHandler, const OutputTestDescriptor &record)
    : m_commandHandler(commandHandler)
    , m_category(record.category)
    , m_valueListIndex(record.valueListIndex)
    , m_nameIndex(record.nameIndex)
    , m_actuatorId(record.actuatorId)
    , m_objectIndex(record.objectIndex)
    , m_subIndex(record.subIndex)
{}

void OutputTestEntry::setCommandValues(const QStringList &commandValues)
{
    if (m_commandValues != commandValues)
        m_commandValues = commandValues;
}

bool OutputTestEntry::setActuatorCommandValue(const QString &value)
{
    // indexOf needs an exact match with a text the output test set. For example, "50%" in the
    // percentage list gives position 50.
    const int position = m_commandValues.indexOf(value);
    if (position < 0) {
        LOGF(LogLevel::Warning, "Actuator value %s not found on entry %s!", qPrintable(value), qPrintable(m_name));
        return false;
    }
    // Without a handler nothing is sent, and the call fails as it does for an unknown value.
    if (!m_commandHandler)
        return false;
    // The lists hold at most 101 values, so the position fits its byte.
    return m_commandHandler->sendCommand(ActuatorCommand, SetActuatorValue,
                                         {m_actuatorId, uint8_t(position), 0, 0, 0}, nullptr);
}
