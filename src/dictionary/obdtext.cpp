/*
 * Holds dictionary texts in a single tagged word and keeps them in an arena. An ObdText is null,
 * an arena record (low bit set) or a QString of its own. Comparison and hashing work on the raw
 * code units, narrow or wide, so equal texts compare and hash alike however they are held.
 * ObdArena hands out memory by moving a pointer forward through growing blocks. It stores texts as
 * Latin-1 or UTF-16 records and keeps a hash table of shared texts. clear frees all of this at
 * once.
 */
#include "dictionary/obdtext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// The 32-bit FNV-1a offset basis and prime.
constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

using Units = ObdText::Units;

Units unitsOf(QStringView view)
{
    // A QStringView always holds UTF-16, so its units count as wide.
    return Units {view.data(), int(view.size()), true};
}

template <typename A, typename B> int compareUnits(const A *a, int aSize, const B *b, int bSize)
{
    const int common = std::min(aSize, bSize);
    for (int i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return int(char16_t(a[i])) < int(char16_t(b[i])) ? -1 : 1;
    }
    // With equal common parts the shorter text comes first: "ab" before "abc" gives -1.
    return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);
}

int compareUnits(const Units &a, const Units &b)
{
    if (!a.wide && !b.wide) {
        const int common = std::min(a.size, b.size);
        if (common > 0) {
            // memcmp compares bytes as unsigned, which for Latin-1 is the code-point order.
            const int order = std::memcmp(a.data, b.data, size_t(common));
            if (order != 0)
                return order < 0 ? -1 : 1;
        }
        return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
    }
    const auto *a8 = static_cast<const uchar *>(a.data);
    const auto *a16 = static_cast<const char16_t *>(a.data);
    const auto *b8 = static_cast<const uchar *>(b.data);
    const auto *b16 = static_cast<const char16_t *>(b.data);
    if (a.wide && b.wide)
        return compareUnits(a16, a.size, b16, b.size);
    if (a.wide)
        return compareUnits(a16, a.size, b8, b.size);
    return compareUnits(a8, a.size, b16, b.size);
}

template <typename T> uint32_t fnv(const T *units, int size)
{
    uint32_t hash = kFnvOffset;
    for (int i = 0; i < size; ++i)
        hash = (hash ^ char16_t(units[i])) * kFnvPrime;
    // Setting the low bit keeps the hash from ever being 0, which the shared table uses for a free
    // slot.
    return hash | 1u;
}

// A huge page is 2 MiB and the first block is 16 KiB.
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kFirstBlock = size_t(16) << 10;

} // namespace

// ---- ObdText ----------------------------------------------------------------

void ObdText::assign(const QString &text)
{
    // A null QString stays null (0), so an absent text can be told from an empty one. A heap
    // QString is aligned, so its low bit is clear and cannot be taken for the arena bit.
    m_bits = text.isNull() ? 0 : reinterpret_cast<uintptr_t>(new QString(text));
}

void ObdText::copy(const ObdText &other)
{
    // Arena records and null are shared by copying the word. An owned QString gets a new heap
    // copy, so each ObdText frees only its own.
    if (other.inArena() || other.isNull())
        m_bits = other.m_bits;
    else
        assign(*other.own());
}

void ObdText::release()
{
    // Arena records are never freed here; the arena's clear frees them.
    if (m_bits != 0 && !inArena())
        delete own();
    m_bits = 0;
}

ObdText &ObdText::operator=(const ObdText &other)
{
    // Without this guard, release would delete the very QString that copy then reads.
    if (this != &other) {
        release();
        copy(other);
    }
    return *this;
}

ObdText &ObdText::operator=(const QString &text)
{
    release();
    assign(text);
    return *this;
}

QString ObdText::toString() const
{
    if (m_bits == 0)
        return QString();
    if (!inArena())
        return *own();
    const Record *r = record();
    if (r->wide())
        return QString(reinterpret_cast<const QChar *>(r->utf16()), r->size());
    return QString::fromLatin1(reinterpret_cast<const char *>(r->latin1()), r->size());
}

ObdText::Units ObdText::units() const
{
    if (inArena()) {
        const Record *r = record();
        // The code units start right after the 32-bit head.
        return Units {r + 1, r->size(), r->wide()};
    }
    // A null text gives no data and size 0, so comparisons read nothing from it.
    return m_bits == 0 ? Units {nullptr, 0, true} : unitsOf(*own());
}

int ObdText::compare(QStringView other) const
{
    return compareUnits(units(), unitsOf(other));
}

int ObdText::compare(const ObdText &other) const
{
    // The same word means the same record, the same owned QString, or two nulls, so it is equal
    // without a scan.
    return m_bits == other.m_bits ? 0 : compareUnits(units(), other.units());
}

bool ObdText::equals(QStringView other) const
{
    // A size check first avoids walking the units when the lengths differ.
    return size() == other.size() && compare(other) == 0;
}

bool ObdText::equals(const ObdText &other) const
{
    return m_bits == other.m_bits || (size() == other.size() && compare(other) == 0);
}

uint32_t ObdText::hashOf(QStringView text)
{
    // A null or empty view hashes to the offset basis with its low bit set.
    return fnv(reinterpret_cast<const char16_t *>(text.data()), int(text.size()));
}

uint32_t ObdText::hash() const
{
    const Units u = units();
    return u.wide ? fnv(static_cast<const char16_t *>(u.data), u.size) : fnv(static_cast<const uchar *>(u.data), u.size);
}

bool operator==(const ObdText &a, const ObdText &b)
{
    return a.equals(b);
}

bool operator==(const ObdText &a, const QString &b)
{
    return a.equals(QStringView(b));
}

bool operator==(const QString &a, const ObdText &b)
{
    return b.equals(QStringView(a));
}

bool operator==(const ObdText &a, QLatin1String b)
{
    // The Latin-1 text is turned into a QString and compared as UTF-16.
    return a == QString(b);
}

bool operator==(QLatin1String a, const ObdText &b)
{
    return b == QString(a);
}

bool operator==(const ObdText &a, const char *b)
{
    // The C string is decoded as UTF-8.
    return a == QString::fromUtf8(b);
}

bool operator==(const char *a, const ObdText &b)
{
    return b == QString::fromUtf8(a);
}

// ---- ObdArena ---------------------------------------------------------------

void ObdArena::addBlock(size_t atLeast)
{
    // Blocks grow eightfold from a small first one, so that a small
    // dictionary takes little; past an eighth of the huge-page size a block
    // takes a whole huge page.
    size_t size = m_blocks.empty() ? kFirstBlock : m_blocks.back().size * 8;
    // Traced: blocks are 16 KiB, then 128 KiB, and then, since 1 MiB is above 256 KiB, 2 MiB each
    // from then on. A request above 256 KiB starts at 2 MiB.
    if (size > kHugePage / 8 || atLeast > kHugePage / 8)
        size = kHugePage;
    // Doubling keeps a huge block a multiple of 2 MiB and large enough for the request.
    while (size < atLeast)
        size *= 2;
    Block block {nullptr, size, false};
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size >= kHugePage) {
        // Twice the size, trimmed to an aligned block, so that the kernel can
        // back it with huge pages.
        const size_t span = size + kHugePage;
        void *mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
            // For example, a mapping that starts 4 KiB past a 2 MiB boundary rounds up to the next
            // boundary, and the 2044 KiB before it are unmapped.
            const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
            if (aligned > start)
                munmap(mapped, aligned - start);
            const uintptr_t end = start + span;
            // The tail past the aligned block is unmapped too, so exactly size bytes stay mapped.
            if (end > aligned + size)
                munmap(reinterpret_cast<void *>(aligned + size), end - (aligned + size));
            block.data = reinterpret_cast<char *>(aligned);
            // Marked as mapped so that clear gives it back with munmap rather than free.
            block.mapped = true;
            madvise(block.data, size, MADV_HUGEPAGE);
        }
    }
#endif
    // Used for small blocks, when mmap failed, or where huge pages are not available.
    if (!block.data) {
        block.data = static_cast<char *>(std::malloc(size));
        if (!block.data)
            throw std::bad_alloc();
    }
    m_blocks.push_back(block);
    // Allocation moves to the new block; whatever is left in the previous block is not used again.
    m_next = block.data;
    m_end = block.data + size;
}

void *ObdArena::allocateInNewBlock(size_t size, size_t alignment)
{
    // Asking for size + alignment bytes guarantees the aligned result still fits in the fresh
    // block.
    addBlock(size + alignment);
    const uintptr_t at = (reinterpret_cast<uintptr_t>(m_next) + alignment - 1) & ~(uintptr_t(alignment) - 1);
    m_next = reinterpret_cast<char *>(at + size);
    return reinterpret_cast<void *>(at);
}

bool ObdArena::owns(const void *p) const
{
    const char *c = static_cast<const char *>(p);
    for (const Block &block : m_blocks) {
        if (c >= block.data && c < block.data + block.size)
            return true;
    }
    return false;
}

ObdText ObdArena::text(QStringView text)
{
    if (text.isNull())
        return ObdText();
    const int size = int(text.size());
    const char16_t *units = reinterpret_cast<const char16_t *>(text.data());
    // Latin-1 first, one byte per character: nearly every dictionary text
    // is. A wider character turns it into a copy of the code units.
    void *at = allocate(sizeof(ObdText::Record) + size_t(size), alignof(ObdText::Record));
    auto *record = static_cast<ObdText::Record *>(at);
    uchar *narrow = reinterpret_cast<uchar *>(record + 1);
    // One pass without an early exit, which the compiler turns into vector
    // code; whether a character was too wide is known at the end.
    char16_t seen = 0;
    for (int i = 0; i < size; ++i) {
        // ORing all units shows at the end whether any unit was above 0xFF: 'é' (0xE9) keeps seen
        // below 0x100, and 'Ω' (0x3A9) does not.
        seen |= units[i];
        narrow[i] = uchar(units[i]);
    }
    if (seen < 0x100) {
        // Size times two with a clear low bit marks a Latin-1 record.
        record->head = uint32_t(size) << 1;
        return ObdText(record);
    }
    // The narrow copy was the last thing taken; take it back.
    m_next = static_cast<char *>(at);
    at = allocate(sizeof(ObdText::Record) + size_t(size) * sizeof(char16_t), alignof(ObdText::Record));
    record = static_cast<ObdText::Record *>(at);
    // The low bit of the head marks 16-bit units.
    record->head = (uint32_t(size) << 1) | 1u;
    std::memcpy(record + 1, units, size_t(size) * sizeof(char16_t));
    return ObdText(record);
}

ObdText ObdArena::sharedText(QStringView text)
{
    if (text.isNull())
        return ObdText();
    // The table is grown at half full, so the load stays at most one half and each probe reaches a
    // free slot.
    if (m_sharedUsed * 2 >= m_sharedHashes.size())
        growShared();
    const uint32_t hash = ObdText::hashOf(text);
    const size_t mask = m_sharedHashes.size() - 1;
    size_t slot = hash & mask;
    // Linear probing: the stored hashes are compared first, and the full text is checked only when
    // a hash matches.
    while (m_sharedHashes[slot] != 0) {
        if (m_sharedHashes[slot] == hash) {
            const ObdText found(m_sharedRecords[slot]);
            if (found.equals(text))
                return found;
        }
        slot = (slot + 1) & mask;
    }
    // this-> reaches the member function, which the parameter named text hides.
    const ObdText made = this->text(text);
    m_sharedHashes[slot] = hash;
    // The new record goes into the free slot where the probe ended.
    m_sharedRecords[slot] = made.record();
    ++m_sharedUsed;
    return made;
}

void ObdArena::growShared()
{
    // The table starts at 64 slots and doubles, so the size stays a power of two and hash & mask
    // picks a slot.
    std::vector<uint32_t> hashes(std::max<size_t>(64, m_sharedHashes.size() * 2), 0);
    std::vector<const ObdText::Record *> records(hashes.size(), nullptr);
    const size_t mask = hashes.size() - 1;
    for (size_t i = 0; i < m_sharedHashes.size(); ++i) {
        if (m_sharedHashes[i] == 0)
            continue;
        // Entries are placed again by their stored hashes, with no need to hash the texts again.
        size_t slot = m_sharedHashes[i] & mask;
        while (hashes[slot] != 0)
            slot = (slot + 1) & mask;
        hashes[slot] = m_sharedHashes[i];
        records[slot] = m_sharedRecords[i];
    }
    m_sharedHashes.swap(hashes);
    m_sharedRecords.swap(records);
}

void ObdArena::clear()
{
    for (const Block &block : m_blocks) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (block.mapped) {
            // A mapped block's size is exactly what stayed mapped after trimming.
            munmap(block.data, block.size);
            continue;
        }
#endif
        std::free(block.data);
    }
    m_blocks.clear();
    m_next = m_end = nullptr;
    // The shared table pointed into the freed blocks, so it is emptied along with them.
    m_sharedHashes.clear();
    m_sharedRecords.clear();
    m_sharedUsed = 0;
}
