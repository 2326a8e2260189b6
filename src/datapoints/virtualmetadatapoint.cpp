/*
 * Implements the machine-computed enumeration datapoint. Inputs are registered together with the
 * member slots the machine reads. Those slots are kept current either through the valueUpdated
 * signal of followed inputs or by updateInputs, and every change reaches the machine through
 * sendInputsChangedEvent. A write goes the other way: mapValueToInputs fills the slots, the slots
 * of absent inputs are restored, and each present input is written in turn, with the machine told
 * after each one. Most plain IMetaDataPoint queries return fixed answers, and the texts map values
 * to descriptions and back.
 */
#include "datapoints/virtualmetadatapoint.h"

#include "datapoints/inode.h"
#include "datapoints/metadatapointenum.h"
#include "foundation/logger.h"

namespace {
// Used as both the read level and the write level.
constexpr int AccessLevel = 1;
} // namespace

VirtualMetaDataPoint::VirtualMetaDataPoint(INode *node, State *top)
    : QObject(nullptr)
    , Hsm(top)
    , m_node(node)
{}

VirtualMetaDataPoint::~VirtualMetaDataPoint() = default;

// --- Inputs -----------------------------------------------------------------

void VirtualMetaDataPoint::addInput(IMetaDataPointEnum *input, int *slot, int defaultValue)
{
    *slot = defaultValue;
    Input record;
    record.defaultValue = defaultValue;
    record.slot = slot;
    record.dataPoint = input;
    // The QPointer clears when such an input is destroyed, and inputOf then treats the input as
    // absent.
    if (auto *object = dynamic_cast<QObject *>(input)) {
        record.object = object;
        record.guarded = true;
    }
    // Only MetaDataPointEnum inputs are connected to a signal; all others are seen only by
    // updateInputs.
    record.followed = dynamic_cast<MetaDataPointEnum *>(input) != nullptr;
    m_inputs.push_back(record);
    // The lambda keeps the index rather than a pointer into m_inputs, because push_back may move
    // the vector's elements.
    connectInput(m_inputs.size() - 1);
}

void VirtualMetaDataPoint::connectInput(size_t position)
{
    const Input &input = m_inputs[position];
    if (!input.followed)
        return;
    auto *dataPoint = dynamic_cast<MetaDataPointEnum *>(input.dataPoint);
    // With this as the context, the connection ends when this datapoint is destroyed.
    connect(dataPoint, &MetaDataPointEnum::valueUpdated, this, [this, position] { onInputUpdated(position); });
}

IMetaDataPointEnum *VirtualMetaDataPoint::inputOf(const Input &input) const
{
    // A datapoint deleted with its node counts as absent from then on.
    if (input.guarded && !input.object)
        return nullptr;
    return input.dataPoint;
}

void VirtualMetaDataPoint::onInputUpdated(size_t position)
{
    Input &input = m_inputs[position];
    IMetaDataPointEnum *dataPoint = inputOf(input);
    if (!dataPoint)
        return;
    bool ok = false;
    // A failed read puts the default back and marks the slot unknown; the event is sent even when
    // the slot keeps its value.
    const uint8_t value = dataPoint->getValue(&ok, 1);
    *input.slot = ok ? int(value) : input.defaultValue;
    input.known = ok;
    sendInputsChangedEvent();
}

void VirtualMetaDataPoint::updateInputs()
{
    for (Input &input : m_inputs) {
        IMetaDataPointEnum *dataPoint = inputOf(input);
        if (!dataPoint)
            continue;
        bool ok = false;
        const int value = dataPoint->getValue(&ok, 0);
        // A failed read leaves the slot and its known flag as they were.
        if (!ok)
            continue;
        // A followed input's first value counts even when it equals the
        // default, so that the machine starts on it.
        const bool changed = value != *input.slot || (input.followed && !input.known);
        *input.slot = value;
        input.known = true;
        if (changed)
            sendInputsChangedEvent();
    }
}

void VirtualMetaDataPoint::sendInputsChangedEvent()
{
    static constexpr int event = InputsChangedEvent;
    // Example: a machine that moves from value 1 to 2 emits valueUpdated once; a dispatch that
    // stays at value 1 emits nothing.
    const int before = stateValue();
    if (!isStarted())
        onStart();
    onEvent(&event);
    if (stateValue() != before)
        emit valueUpdated();
}

void VirtualMetaDataPoint::addEnumValue(int value, const QString &text)
{
    m_valueTexts.insert(value, text);
}

bool VirtualMetaDataPoint::mapValueToInputs(int)
{
    return false;
}

void VirtualMetaDataPoint::setInput(int *slot, int value)
{
    *slot = value;
    // Every input that shares the slot is marked, so each of them will be written.
    for (Input &input : m_inputs) {
        if (input.slot == slot)
            input.assigned = true;
    }
}

bool VirtualMetaDataPoint::writeValue(int value, bool async)
{
    // The slots are saved so that a refused or failed write, or an absent input, can restore them.
    for (Input &input : m_inputs) {
        input.assigned = false;
        input.previous = *input.slot;
    }
    if (!mapValueToInputs(value))
        return false;
    // An input the node lacks is never written, so the machine must not see
    // a value for it either (it would show a mode the appliance is not in).
    for (Input &input : m_inputs) {
        if (!inputOf(input))
            *input.slot = input.previous;
    }

    bool wrote = false;
    bool failed = false;
    for (Input &input : m_inputs) {
        IMetaDataPointEnum *dataPoint = inputOf(input);
        if (!dataPoint)
            continue;
        // A slot that holds only its default would write a value nobody
        // chose, e.g. switch cooling off on the appliance.
        if (!input.known && !input.assigned) {
            LOGF(LogLevel::Warning, "Input 0x%x.%d not written: its value has not been read", dataPoint->getIndex(),
                 dataPoint->getSubIndex());
            continue;
        }
        const uint8_t inputValue = uint8_t(*input.slot);
        // An asynchronous write leaves the known flag unchanged and the slot set, since its
        // outcome is not known here.
        if (async) {
            dataPoint->setValueAsync(inputValue);
            wrote = true;
        } else if (dataPoint->setValue(inputValue)) {
            input.known = true;
            wrote = true;
        } else {
            // The appliance keeps what it had: so does the machine.
            *input.slot = input.previous;
            failed = true;
        }
        // The machine is told after each input, so it sees every intermediate combination of
        // slots.
        sendInputsChangedEvent();
    }
    // Returns false when every input was skipped or absent, or when any synchronous write failed;
    // for example, one input written and one failed gives false.
    return wrote && !failed;
}

// --- IMetaDataPoint ------------------------------------------------------------

QByteArray VirtualMetaDataPoint::readRaw(bool *ok, int readMode)
{
    // getValue gives NoValue when the machine has no value, so the byte is then 0xFF with ok
    // false.
    return QByteArray(1, char(getValue(ok, readMode)));
}

QByteArray VirtualMetaDataPoint::readRaw()
{
    bool ok = false;
    return readRaw(&ok, 0);
}

bool VirtualMetaDataPoint::writeRaw(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    // The signed cast makes 0xFF arrive at mapValueToInputs as -1.
    return writeValue(int(int8_t(data.at(0))), false);
}

void VirtualMetaDataPoint::readAsync()
{
    for (const Input &input : m_inputs) {
        if (IMetaDataPointEnum *dataPoint = inputOf(input))
            dataPoint->readAsync();
    }
}

bool VirtualMetaDataPoint::writeAsync(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    return writeValue(int(int8_t(data.at(0))), true);
}

std::shared_ptr<SubscriptionPeriodicToken> VirtualMetaDataPoint::subscribePeriodic(uint32_t)
{
    return {};
}

std::shared_ptr<SubscriptionOnchangeToken> VirtualMetaDataPoint::subscribeOnChange()
{
    return {};
}

QString VirtualMetaDataPoint::getOwnerName()
{
    return m_node ? m_node->getDisplayName() : QString();
}

QString VirtualMetaDataPoint::getFriendlyName() const
{
    return QString();
}

QString VirtualMetaDataPoint::getValueAsString(int readMode)
{
    return getValueDescription(readMode);
}

const DatapointProperties *VirtualMetaDataPoint::getDatapointProperties() const
{
    return nullptr;
}

void VirtualMetaDataPoint::setDatapointProperties(const DatapointProperties *) {}

uint16_t VirtualMetaDataPoint::getIndex() const
{
    return 0xFFFF;
}

int VirtualMetaDataPoint::getSubIndex() const
{
    return -1;
}

void VirtualMetaDataPoint::setFunctionUnit(IFunctionUnit *) {}

IFunctionUnit *VirtualMetaDataPoint::getFunctionUnit() const
{
    return nullptr;
}

bool VirtualMetaDataPoint::isSignalOrCounter() const
{
    return false;
}

void VirtualMetaDataPoint::setSignalOrCounter(bool) {}

bool VirtualMetaDataPoint::isSupported() const
{
    return true;
}

void VirtualMetaDataPoint::setSupported(bool) {}

int VirtualMetaDataPoint::getReadAccessLevel() const
{
    return AccessLevel;
}

int VirtualMetaDataPoint::getWriteAccessLevel() const
{
    return AccessLevel;
}

INode *VirtualMetaDataPoint::getNode() const
{
    return m_node;
}

// --- IMetaDataPointEnum -------------------------------------------------------

QString VirtualMetaDataPoint::getValueDescription(int readMode)
{
    bool ok = false;
    getValue(&ok, readMode);
    // getValue is called for its side effect of reading the inputs in mode 0; a state without
    // text, or no value (-1), gives an empty string.
    return m_valueTexts.value(stateValue());
}

QString VirtualMetaDataPoint::getDescriptionOfValue(int value) const
{
    return m_valueTexts.value(value);
}

uint8_t VirtualMetaDataPoint::getValue(bool *ok, int readMode)
{
    if (readMode == 0)
        updateInputs();
    const int value = stateValue();
    // A negative state value means the machine has no value yet.
    const bool valid = value >= 0;
    if (ok)
        *ok = valid;
    return valid ? uint8_t(value) : NoValue;
}

bool VirtualMetaDataPoint::setValue(uint8_t value)
{
    return writeValue(value, false);
}

bool VirtualMetaDataPoint::setValue(const QString &description)
{
    // Returns -1 when no text matches, so an unknown description writes nothing and returns false.
    const int value = valueOfDescription(description);
    return value >= 0 && writeValue(value, false);
}

void VirtualMetaDataPoint::requestValueAsync()
{
    for (const Input &input : m_inputs) {
        if (IMetaDataPointEnum *dataPoint = inputOf(input))
            dataPoint->requestValueAsync();
    }
}

void VirtualMetaDataPoint::setValueAsync(uint8_t value)
{
    writeValue(value, true);
}

void VirtualMetaDataPoint::setValueAsync(const QString &description)
{
    const int value = valueOfDescription(description);
    if (value >= 0)
        writeValue(value, true);
}

int32_t VirtualMetaDataPoint::getMinValue() const
{
    return 0;
}

int32_t VirtualMetaDataPoint::getMaxValue() const
{
    // Counts texts, not keys: with texts for 0, 1 and 3, the maximum is 2.
    return int32_t(m_valueTexts.size()) - 1;
}

QStringList VirtualMetaDataPoint::getValueDescriptions(bool all) const
{
    // QMap yields the texts in ascending key order.
    if (all)
        return m_valueTexts.values();
    QStringList texts;
    for (int value = getMinValue(); value <= getMaxValue(); ++value)
        texts.append(m_valueTexts.value(value));
    return texts;
}

int VirtualMetaDataPoint::valueOfDescription(const QString &description) const
{
    // A linear search; when a text is used twice, the lower value is found.
    for (auto it = m_valueTexts.cbegin(); it != m_valueTexts.cend(); ++it) {
        if (it.value() == description)
            return it.key();
    }
    return -1;
}
