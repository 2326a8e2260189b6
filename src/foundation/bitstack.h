#pragma once

#include <QByteArray>

#include <cstdint>

// A cursor over a byte buffer that reads and writes values of any bit width
// at any bit position. Bit n of the buffer is bit (n mod 8) of byte n / 8,
// bit 0 the least significant; a value goes from its least significant bit
// upwards, so the first bit at the cursor is bit 0 of the value.
//
// 16- and 32-bit values at byte-aligned positions are swapped when swap is
// set (the default): they then read and write as big-endian numbers.
//
// The cursor knows the buffer's length: a read or write that would pass its
// end, start before it, or is wider than the value's type is refused
// (false), leaves the buffer, the position and the output alone. A width of
// 0 or less reads 0 and writes nothing. The buffer is the caller's.
class BitStack
{
public:
    BitStack(uint8_t *data, int length);

    int BitPosition() const { return m_position; }
    void SetBitPosition(int position) { m_position = position; }
    bool Swap() const { return m_swap; }
    void SetSwap(bool swap) { m_swap = swap; }

    // Moves up to the next multiple of 8 and returns it; 0 (and no move)
    // when the position is one already.
    int AlignToByte();
    // Return the bits skipped.
    int SkipBits(int bits);
    int SkipBytes(int bytes);

    static void Swap16(uint16_t *value);
    static void Swap32(uint32_t *value);

    bool Pull8bit(int width, uint8_t *value);
    bool Pull16bit(int width, uint16_t *value);
    bool Pull32bit(int width, uint32_t *value);
    // True when the bits read are not all 0 (up to 32 of them).
    bool PullBool(int width, bool *value);
    // count bytes and a closing 0 (count + 1 bytes in all); an empty array
    // for a count of 0. The position moves on by 8 × count.
    bool PullString(int count, QByteArray *text);

    bool Push8bit(int width, uint8_t value);
    bool Push16bit(int width, uint16_t value);
    bool Push32bit(int width, uint32_t value);
    // The text and its closing 0, cut at count bytes, into a field of count
    // bytes. At a byte-aligned position the whole field is passed over;
    // elsewhere only the bytes written.
    bool PushString(int count, const QByteArray &text);

private:
    bool fits(int64_t bits) const;
    bool aligned(int width) const { return width % 8 == 0 && m_position % 8 == 0; }
    uint32_t readBits(int width, bool trace);
    void writeBits(int width, uint32_t value);
    // The 16- and 32-bit forms (size 2 or 4 bytes).
    static uint32_t swapped(uint32_t value, int size);
    bool pullWord(int width, int size, uint32_t *value);
    bool pushWord(int width, uint32_t value, int size);

    uint8_t *m_data;
    int m_length;
    int m_position = 0;
    bool m_swap = true;
};
