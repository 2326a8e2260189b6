// The bit cursor over arbitrary buffers, widths and positions. Input: a
// script of operations (one byte: operation in the low 4 bits, swap in bit 4;
// one byte width; one byte position change), then the buffer itself (the
// rest of the input, at most 64 bytes). Every read and write must stay within
// the buffer (the address sanitizer watches a copy of exactly its length),
// and a refused one must leave position and buffer alone.

#include "foundation/bitstack.h"
#include "fuzzcheck.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t steps = std::min<size_t>(data[0] % 32, (size - 1) / 3);
    const uint8_t *script = data + 1;
    const size_t bufferSize = std::min<size_t>(size - 1 - 3 * steps, 64);
    std::vector<uint8_t> buffer(script + 3 * steps, script + 3 * steps + bufferSize);

    BitStack bits(buffer.data(), int(buffer.size()));
    for (size_t i = 0; i < steps; ++i) {
        const uint8_t operation = script[3 * i];
        const int width = int(int8_t(script[3 * i + 1]));
        const int move = int(int8_t(script[3 * i + 2]));
        bits.SetSwap(operation & 0x10);
        bits.SetBitPosition(bits.BitPosition() + move);
        const int before = bits.BitPosition();
        const std::vector<uint8_t> old = buffer;
        bool done = false;
        uint8_t u8 = 0;
        uint16_t u16 = 0;
        uint32_t u32 = 0;
        bool flag = false;
        QByteArray text;
        switch (operation & 0x0F) {
        case 0: done = bits.Pull8bit(width, &u8); break;
        case 1: done = bits.Pull16bit(width, &u16); break;
        case 2: done = bits.Pull32bit(width, &u32); break;
        case 3: done = bits.PullBool(width, &flag); break;
        case 4: done = bits.PullString(width, &text); break;
        case 5: done = bits.Push8bit(width, uint8_t(operation)); break;
        case 6: done = bits.Push16bit(width, uint16_t(operation * 0x0101)); break;
        case 7: done = bits.Push32bit(width, uint32_t(operation) * 0x01010101U); break;
        case 8: done = bits.PushString(width, QByteArray("fuzz")); break;
        case 9: bits.AlignToByte(); done = true; break;
        default: bits.SkipBits(width); done = true; break;
        }
        if (!done) {
            FUZZ_CHECK(bits.BitPosition() == before);
            FUZZ_CHECK(buffer == old);
        }
        if ((operation & 0x0F) == 4 && done && width > 0)
            FUZZ_CHECK(text.size() == width + 1 && text.at(width) == '\0');
    }
    return 0;
}
