/*
 * Buffers an enumeration value in front of an underlying datapoint. The first getValue or an
 * explicit loadBuffer reads the device through it, and setValue only edits the buffer. commit
 * writes the buffer through the underlying datapoint's synchronous setValue. Three flags track
 * whether the buffer was filled, whether it holds an unwritten edit and whether it may be written.
 */
#include "datapoints/metadatapointenumscratchpad.h"

#include "dictionary/obdmetadatapoint.h"
#include "foundation/logger.h"

#include <typeinfo>

namespace {

// Runs as a base-constructor argument, so a null underlying datapoint, a missing entry or an entry
// of another kind throws before any base is built.
const ObdMetaDataPointEnum *enumEntryOf(const IMetaDataPointEnum *underlying)
{
    const ObdMetaDataPoint *entry = underlying ? underlying->getObdMetaDataPoint() : nullptr;
    if (!entry)
        throw std::bad_cast();
    return &dynamic_cast<const ObdMetaDataPointEnum &>(*entry);
}

} // namespace

// No properties and sub-index -1 are passed, so the entry's own sub-index applies and the bounds
// fall back to -1 and 255.
MetaDataPointEnumScratchPad::MetaDataPointEnumScratchPad(IMetaDataPointEnum *underlying)
    : MetaDataPointEnum(underlying ? underlying->getNode() : nullptr, underlying ? underlying->getBusQuery() : nullptr,
                        enumEntryOf(underlying), nullptr, -1)
    , m_underlying(underlying)
{}

MetaDataPointEnumScratchPad::~MetaDataPointEnumScratchPad() = default;

uint8_t MetaDataPointEnumScratchPad::getValue(bool *ok, int readMode)
{
    Q_UNUSED(readMode)
    if (!m_loaded)
        loadBuffer();
    // Not ok until a value was read or set.
    if (ok)
        *ok = m_committable;
    return m_buffer;
}

bool MetaDataPointEnumScratchPad::setValue(uint8_t value)
{
    m_buffer = value;
    m_loaded = true;
    m_pending = true;
    m_committable = true;
    return true;
}

QString MetaDataPointEnumScratchPad::loadBuffer()
{
    m_loaded = true;
    bool ok = false;
    // Read mode 0 makes the underlying datapoint read the bus now, not its cache.
    const uint8_t value = m_underlying->getValue(&ok, 0);
    if (ok)
        m_buffer = value;
    // After a failed read the buffer no longer stands for the device's value.
    m_committable = ok;
    m_pending = false;
    // getValueDescription calls the overridden getValue, so the text describes the buffer.
    return getValueDescription(0);
}

bool MetaDataPointEnumScratchPad::commit()
{
    // Cleared even when the write is then refused or fails.
    m_pending = false;
    if (!m_committable) {
        LOGF_FROM("datapointmapper.cpp", LogLevel::Warning, "Enum (0x%x.%x) NOT written, because no value was read or set", getIndex(),
             getSubIndex());
        return false;
    }
    return m_underlying->setValue(m_buffer);
}

bool MetaDataPointEnumScratchPad::hasPendingChanges() const
{
    return m_pending;
}
