/*
 * Implements the bit cursor. Every pull and push checks its width and bounds before touching
 * anything, so a refused call changes nothing. Byte-aligned reads and writes copy whole bytes,
 * while others go through readBits and writeBits one byte piece at a time. pullWord and pushWord
 * hold the shared 16- and 32-bit logic, including the byte swapping; the 8-bit, bool and string
 * methods have their own paths.
 */
#include "foundation/bitstack.h"

#include "foundation/logger.h"

#include <cstring>

namespace {

// The bytes of a value as they lie in the unit's (little-endian) memory.
uint32_t fromMemory(const uint8_t *bytes, int size)
{
    // Byte 0 is the lowest, so {0x34, 0x12} gives 0x1234.
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= uint32_t(bytes[i]) << (8 * i);
    return value;
}

void toMemory(uint32_t value, uint8_t *bytes, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
}

} // namespace

BitStack::BitStack(uint8_t *data, int length)
    : m_data(data)
    , m_length(data && length > 0 ? length : 0)
{
}

int BitStack::AlignToByte()
{
    if (m_position % 8 == 0)
        return 0;
    // Position 13 moves by 8 − 5 = 3 to 16. The added 8 handles C++'s negative remainder: −3 gives
    // (−3 + 8) % 8 = 5 and moves to 0.
    m_position += 8 - ((m_position % 8) + 8) % 8;
    return m_position;
}

int BitStack::SkipBits(int bits)
{
    // Not checked against the buffer; the next pull or push refuses if the position is out of
    // range.
    m_position += bits;
    return bits;
}

int BitStack::SkipBytes(int bytes)
{
    m_position += 8 * bytes;
    return 8 * bytes;
}

void BitStack::Swap16(uint16_t *value)
{
    *value = uint16_t((*value >> 8) | (*value << 8));
}

void BitStack::Swap32(uint32_t *value)
{
    const uint32_t v = *value;
    *value = (v >> 24) | ((v >> 8) & 0xFF00U) | ((v << 8) & 0xFF0000U) | (v << 24);
}

bool BitStack::fits(int64_t bits) const
{
    // 64-bit sums keep a large width or length from overflowing int.
    return m_position >= 0 && int64_t(m_position) + bits <= int64_t(m_length) * 8;
}

uint32_t BitStack::readBits(int width, bool trace)
{
    uint32_t result = 0;
    int taken = 0;
    while (taken < width) {
        const int offset = m_position % 8;
        const int left = width - taken;
        // Each pass takes at most the rest of the current byte. At position 5 with width 6, bits
        // 5–7 of byte 0 become value bits 0–2, then bits 0–2 of byte 1 become value bits 3–5.
        const int bits = 8 - offset > left ? left : 8 - offset;
        const uint32_t part = (uint32_t(m_data[m_position / 8]) >> offset) & ((1U << bits) - 1U);
        result |= part << taken;
        taken += bits;
        m_position += bits;
        // Pull8bit and PullString turn tracing on, so each unaligned byte piece they read is
        // logged at Error level.
        if (trace)
            LOGF(LogLevel::Error,
                 "-> numbitsleft: %d bitstoread: %d currentbit: %d value: %d finalvalue:%d bO:%d vO:%d\n",
                 width - taken, bits, m_position, int((part << offset) & 0xFFU), int(result & 0xFFU), offset,
                 taken - bits);
    }
    return result;
}

void BitStack::writeBits(int width, uint32_t value)
{
    int written = 0;
    while (written < width) {
        const int offset = m_position % 8;
        const int left = width - written;
        const int bits = 8 - offset > left ? left : 8 - offset;
        // Only the bits inside the mask change; the rest of the byte keeps its old value.
        const uint8_t mask = uint8_t(((1U << bits) - 1U) << offset);
        uint8_t &byte = m_data[m_position / 8];
        byte = uint8_t((byte & ~mask) | (((value >> written) << offset) & mask));
        written += bits;
        m_position += bits;
    }
}

bool BitStack::Pull8bit(int width, uint8_t *value)
{
    if (width > 8 || !value)
        return false;
    if (width <= 0) {
        *value = 0;
        return true;
    }
    if (!fits(width))
        return false;
    if (aligned(width)) {
        *value = m_data[m_position / 8];
        m_position += 8;
        return true;
    }
    *value = uint8_t(readBits(width, true));
    return true;
}

uint32_t BitStack::swapped(uint32_t value, int size)
{
    if (size == 2) {
        uint16_t half = uint16_t(value);
        Swap16(&half);
        return half;
    }
    Swap32(&value);
    return value;
}

bool BitStack::pullWord(int width, int size, uint32_t *value)
{
    if (width > 8 * size || !value)
        return false;
    if (width <= 0) {
        *value = 0;
        return true;
    }
    if (!fits(width))
        return false;
    const bool alignedRead = aligned(width);
    uint32_t result = 0;
    if (alignedRead) {
        uint8_t memory[4] = {0, 0, 0, 0};
        // The width/8 bytes go at the end of a size-byte buffer. A 16-bit aligned Pull32bit over
        // bytes 0x12, 0x34 fills {0, 0, 0x12, 0x34} and gives 0x34120000. Swapped, this becomes
        // 0x00001234; unswapped, it stays 0x34120000.
        std::memcpy(memory + size - width / 8, m_data + m_position / 8, size_t(width / 8));
        m_position += width;
        result = fromMemory(memory, size);
    } else {
        result = readBits(width, false);
    }
    // Unaligned 32-bit values are never swapped.
    if (m_swap && (alignedRead || size == 2))
        result = swapped(result, size);
    *value = result;
    return true;
}

bool BitStack::Pull16bit(int width, uint16_t *value)
{
    uint32_t result = 0;
    if (!value || !pullWord(width, 2, &result))
        return false;
    *value = uint16_t(result);
    return true;
}

bool BitStack::Pull32bit(int width, uint32_t *value)
{
    return pullWord(width, 4, value);
}

bool BitStack::PullBool(int width, bool *value)
{
    uint32_t bits = 0;
    // Read as up to 32 bits with the 32-bit swap rules; swapping does not change whether the value
    // is 0.
    if (!value || !Pull32bit(width, &bits))
        return false;
    *value = bits != 0;
    return true;
}

bool BitStack::PullString(int count, QByteArray *text)
{
    if (!text || count < 0)
        return false;
    if (count == 0) {
        *text = QByteArray();
        return true;
    }
    if (!fits(int64_t(8) * count))
        return false;
    // One extra zeroed byte, so the array always ends in 0 after count bytes.
    QByteArray result(count + 1, '\0');
    if (m_position % 8 == 0) {
        std::memcpy(result.data(), m_data + m_position / 8, size_t(count));
        m_position += 8 * count;
    } else {
        for (int i = 0; i < count; ++i)
            result[i] = char(readBits(8, true));
    }
    *text = result;
    return true;
}

bool BitStack::Push8bit(int width, uint8_t value)
{
    if (width > 8)
        return false;
    if (width <= 0)
        return true;
    if (!fits(width))
        return false;
    if (aligned(width)) {
        // Reached only for width 8 at a byte boundary.
        m_data[m_position / 8] = value;
        m_position += 8;
        return true;
    }
    // Only the low width bits of value are written.
    writeBits(width, value);
    return true;
}

bool BitStack::pushWord(int width, uint32_t value, int size)
{
    if (width > 8 * size)
        return false;
    if (width <= 0)
        return true;
    if (!fits(width))
        return false;
    const bool alignedWrite = aligned(width);
    // Aligned values are swapped into the unit's order when swapping is on,
    // unaligned ones when it is off.
    if (alignedWrite == m_swap)
        value = swapped(value, size);
    if (alignedWrite) {
        uint8_t memory[4];
        toMemory(value, memory, size);
        // The last width/8 bytes of the size-byte image are written, which matches the layout
        // pullWord reads.
        std::memcpy(m_data + m_position / 8, memory + size - width / 8, size_t(width / 8));
        m_position += width;
        return true;
    }
    writeBits(width, value);
    return true;
}

bool BitStack::Push16bit(int width, uint16_t value)
{
    return pushWord(width, value, 2);
}

bool BitStack::Push32bit(int width, uint32_t value)
{
    return pushWord(width, value, 4);
}

bool BitStack::PushString(int count, const QByteArray &text)
{
    // A negative count is refused; a count of 0 succeeds and writes nothing.
    if (count <= 0)
        return count == 0;
    const int length = int(qstrnlen(text.constData(), uint(text.size())));
    // "abc" in a field of 8 writes 4 bytes, its closing 0 included. In a field of 2 it writes "ab"
    // with no 0.
    const int bytes = qMin(count, length + 1);
    if (m_position % 8 == 0) {
        if (!fits(int64_t(8) * count))
            return false;
        std::memcpy(m_data + m_position / 8, text.constData(), size_t(bytes));
        // Bytes of the field past the text are left as they were.
        m_position += 8 * count;
        return true;
    }
    // Only the bytes actually written must fit here, not the whole field.
    if (!fits(int64_t(8) * bytes))
        return false;
    for (int i = 0; i < bytes; ++i)
        writeBits(8, uint8_t(text.constData()[i]));
    return true;
}
