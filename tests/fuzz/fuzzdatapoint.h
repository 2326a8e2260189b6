#pragma once

// Helpers of the targets that decode datapoint values: a reader that takes
// the fuzzer's bytes apart, a bus that answers reads with chosen bytes, and a
// small object dictionary for the lookups the decoders make.

#include "bus/ibusquery.h"
#include "dictionary/objectdictionaryhelper.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Takes values off the front of the input; past its end every value is 0.
class FuzzReader
{
public:
    FuzzReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    template <typename T> T integer()
    {
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= uint64_t(byte()) << (8 * i);
        return static_cast<T>(value);
    }
    double real()
    {
        const uint64_t bits = integer<uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QByteArray bytes(size_t count)
    {
        count = std::min(count, m_size - std::min(m_pos, m_size));
        const QByteArray taken(reinterpret_cast<const char *>(m_data + m_pos), int(count));
        m_pos += count;
        return taken;
    }
    QByteArray rest() { return bytes(m_size); }
    bool atEnd() const { return m_pos >= m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Answers every synchronous read with `reply`; writes succeed and are kept.
// Asynchronous requests are dropped: they never complete.
class FuzzBus : public IBusQuery
{
public:
    bool getCanData(uint8_t, uint8_t, uint16_t, uint8_t, QByteArray *value) override
    {
        *value = reply;
        return true;
    }
    bool setCanData(uint8_t, uint8_t, uint16_t, uint8_t, QByteArray value) override
    {
        written = value;
        return true;
    }
    void getCanData(uint8_t, uint8_t, uint16_t, uint8_t, BusReadCallback) override {}
    void setCanData(uint8_t, uint8_t, uint16_t, uint8_t, QByteArray, BusWriteCallback) override {}
    uint8_t getOwnNodeId(uint8_t) override { return 1; }
    void hasReset() override {}

    QByteArray reply;
    QByteArray written;
};

// Answers each synchronous read with the next value taken off the input: a
// length byte, then that many bytes (fewer at the input's end). A length of
// 0xFF, or the end of the input, fails the read. Writes succeed; asynchronous
// requests never complete.
class SequenceBus : public IBusQuery
{
public:
    explicit SequenceBus(FuzzReader &input) : m_input(input) {}

    bool getCanData(uint8_t, uint8_t, uint16_t, uint8_t, QByteArray *value) override
    {
        ++reads;
        if (m_input.atEnd())
            return false;
        const uint8_t length = m_input.byte();
        if (length == 0xFF)
            return false;
        *value = m_input.bytes(length);
        return true;
    }
    bool setCanData(uint8_t, uint8_t, uint16_t, uint8_t, QByteArray) override { return true; }
    void getCanData(uint8_t, uint8_t, uint16_t, uint8_t, BusReadCallback) override {}
    void setCanData(uint8_t, uint8_t, uint16_t, uint8_t, QByteArray, BusWriteCallback) override {}
    uint8_t getOwnNodeId(uint8_t) override { return 1; }
    void hasReset() override {}

    int reads = 0;

private:
    FuzzReader &m_input;
};

// Loads the dictionary text as the process's object dictionary, once.
inline void loadDictionaryText(const char *xml)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz-dictionary.xml"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(xml);
    file.close();
    ObjectDictionaryHelper::resetForTesting(path);
}

// Entry 0x1000 + type code (sub-index 5) of every datapoint type; the
// enumeration "Mode" lists 0 to 3; the "Unit" enumeration gives unit texts.
inline void loadFuzzDictionary()
{
    static const bool loaded = [] {
        loadDictionaryText(R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration>
  <MetaDataPoints>
    <MetaDataPointI8 Index="0x1002" SubIndex="0x5" Name="I8" Gain="0.5" Unit="°C"/>
    <MetaDataPointI16 Index="0x1003" SubIndex="0x5" Name="I16" Gain="0.1" Unit="°C"/>
    <MetaDataPointI32 Index="0x1004" SubIndex="0x5" Name="I32" Gain="1"/>
    <MetaDataPointU8 Index="0x1005" SubIndex="0x5" Name="U8" Gain="1" Unit="%"/>
    <MetaDataPointU16 Index="0x1006" SubIndex="0x5" Name="U16" Gain="0.01" Unit="bar"/>
    <MetaDataPointU32 Index="0x1007" SubIndex="0x5" Name="U32" Gain="10" Unit="kWh"/>
    <MetaDataPointVisibleString Index="0x1009" SubIndex="0x5" Name="TEXT" Length="16"/>
    <MetaDataPointOctetString Index="0x100A" SubIndex="0x5" Name="BLOB" Length="19"/>
    <MetaDataPointTimeOfDay Index="0x100B" SubIndex="0x5" Name="CLOCK"/>
    <MetaDataPointEnum Index="0x100D" SubIndex="0x5" Name="MODE" EnumName="Mode"/>
    <MetaDataPointStruct Index="0x100E" SubIndex="0x5" Name="RECORD" StructName="Record"/>
  </MetaDataPoints>
  <Enums>
    <Enum Name="Mode" OutsideMinDescription="" OutsideMaxDescription="">
      <EnumValue Value="0" Description="Off"/>
      <EnumValue Value="1" Description="On"/>
      <EnumValue Value="2" Description="Auto"/>
      <EnumValue Value="3" Description="Boost"/>
    </Enum>
    <Enum Name="Unit" OutsideMinDescription="" OutsideMaxDescription="">
      <EnumValue Value="0" Description="°C"/>
      <EnumValue Value="1" Description="%"/>
      <EnumValue Value="2" Description="bar"/>
      <EnumValue Value="3" Description="kWh"/>
    </Enum>
  </Enums>
  <Structures>
    <Structure Name="Record">
      <FieldU8 Name="A" BitOffset="0" BitLength="8"/>
    </Structure>
  </Structures>
</Configuration>
)");
        return true;
    }();
    (void)loaded;
}
