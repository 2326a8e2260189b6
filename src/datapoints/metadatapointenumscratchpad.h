#pragma once

#include "datapoints/imetadatapointenumscratchpad.h"
#include "datapoints/metadatapointenum.h"

// Stands in front of an enumeration datapoint (the underlying one, which must
// outlive it): the value is read once into a buffer, edited there and written
// through the underlying datapoint on commit, so that nothing reaches the
// appliance before the user confirms. Asynchronous reads and writes are not
// buffered.
class MetaDataPointEnumScratchPad : public MetaDataPointEnum, public virtual IMetaDataPointEnumScratchPad
{
    Q_OBJECT
    Q_INTERFACES(IMetaDataPointEnumScratchPad)
public:
    // Throws std::bad_cast when the underlying datapoint's entry is not an
    // enumeration.
    explicit MetaDataPointEnumScratchPad(IMetaDataPointEnum *underlying);
    ~MetaDataPointEnumScratchPad() override;

    using MetaDataPointEnum::setValue;

    // The buffer; loads it first when it was never filled. Ok once a value
    // was read from the device or set, not after a failed load.
    uint8_t getValue(bool *ok, int readMode) override;
    // Edits the buffer; nothing is written. Always true.
    bool setValue(uint8_t value) override;

    QString loadBuffer() override;
    // Refused (false) unless the buffer holds a value that was read from the
    // device or set since the last failed read.
    bool commit() override;
    bool hasPendingChanges() const override;

private:
    IMetaDataPointEnum *m_underlying;
    uint8_t m_buffer = 0;
    bool m_pending = false;
    bool m_loaded = false;
    bool m_committable = false;
};
