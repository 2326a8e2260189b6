#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

class ObdArena;

// A text of a dictionary entry (its name, descriptions, class, unit and the
// like). A dictionary holds tens of thousands of entries with several texts
// each, so the texts read from its file live in the dictionary's arena, one
// byte per character when they are Latin-1, and an entry's text is a single
// pointer into it. A text assigned later (a translation, a test) is held on
// its own. Reads give a QString.
//
// A text from the arena lives as long as the dictionary that read it: keep
// the QString, not the ObdText, outside the dictionary.
class ObdText
{
public:
    ObdText() = default;
    explicit ObdText(const QString &text) { assign(text); }
    ObdText(const ObdText &other)
    {
        if (other.m_bits == 0 || other.inArena())
            m_bits = other.m_bits;
        else
            copy(other);
    }
    ObdText(ObdText &&other) noexcept : m_bits(other.m_bits) { other.m_bits = 0; }
    ~ObdText()
    {
        if (m_bits != 0 && !inArena())
            release();
    }

    ObdText &operator=(const ObdText &other);
    ObdText &operator=(ObdText &&other) noexcept
    {
        if (this != &other) {
            if (m_bits != 0 && !inArena())
                release();
            m_bits = other.m_bits;
            other.m_bits = 0;
        }
        return *this;
    }
    ObdText &operator=(const QString &text);

    QString toString() const;
    operator QString() const { return toString(); }
    void clear() { release(); }

    // Null when the attribute was absent; empty also when it was given empty.
    bool isNull() const { return m_bits == 0; }
    bool isEmpty() const { return size() == 0; }
    int size() const
    {
        if (m_bits == 0)
            return 0;
        return inArena() ? record()->size() : own()->size();
    }

    // Three-way comparison in UTF-16 code units, the order of QString's
    // operator<.
    int compare(QStringView other) const;
    int compare(const ObdText &other) const;
    bool equals(QStringView other) const;
    bool equals(const ObdText &other) const;
    // FNV-1a over the code units, the lowest bit set (so that 0 can mark a
    // free slot); the same for equal texts however they are held.
    uint32_t hash() const;
    static uint32_t hashOf(QStringView text);
    // The code units, without copying them: bytes of a Latin-1 record, or
    // UTF-16; none for a null text.
    struct Units
    {
        const void *data;
        int size;
        bool wide;
    };
    Units units() const;

    double toDouble(bool *ok = nullptr) const { return toString().toDouble(ok); }
    QByteArray toLocal8Bit() const { return toString().toLocal8Bit(); }

private:
    friend class ObdArena;

    // A text in an arena: a 32-bit head (size × 2, plus 1 when the code units
    // are 16 bits wide) followed by the code units.
    struct Record
    {
        uint32_t head;
        int size() const { return int(head >> 1); }
        bool wide() const { return head & 1u; }
        const uchar *latin1() const { return reinterpret_cast<const uchar *>(this + 1); }
        const char16_t *utf16() const { return reinterpret_cast<const char16_t *>(this + 1); }
    };
    static constexpr uintptr_t kArenaBit = 1;

    explicit ObdText(const Record *record) : m_bits(reinterpret_cast<uintptr_t>(record) | kArenaBit) {}
    bool inArena() const { return m_bits & kArenaBit; }
    const Record *record() const { return reinterpret_cast<const Record *>(m_bits & ~kArenaBit); }
    const QString *own() const { return reinterpret_cast<const QString *>(m_bits); }
    void assign(const QString &text);
    void copy(const ObdText &other);
    void release();

    // 0: null; an arena record with the low bit set; otherwise a QString of
    // its own.
    uintptr_t m_bits = 0;
};

Q_DECLARE_TYPEINFO(ObdText, Q_MOVABLE_TYPE);

bool operator==(const ObdText &a, const ObdText &b);
bool operator==(const ObdText &a, const QString &b);
bool operator==(const QString &a, const ObdText &b);
bool operator==(const ObdText &a, QLatin1String b);
bool operator==(QLatin1String a, const ObdText &b);
bool operator==(const ObdText &a, const char *b);
bool operator==(const char *a, const ObdText &b);
template <typename T> bool operator!=(const ObdText &a, const T &b) { return !(a == b); }
inline bool operator!=(const QString &a, const ObdText &b) { return !(b == a); }
inline bool operator!=(QLatin1String a, const ObdText &b) { return !(b == a); }
inline bool operator!=(const char *a, const ObdText &b) { return !(b == a); }
inline bool operator<(const ObdText &a, const ObdText &b) { return a.compare(b) < 0; }
inline bool operator<(const ObdText &a, const QString &b) { return a.compare(b) < 0; }
inline bool operator<(const QString &a, const ObdText &b) { return b.compare(a) > 0; }

// The memory of one dictionary: its entries and their texts, taken in large
// blocks and given back all at once. Blocks of 2 MiB are asked for as huge
// pages where the system offers them: the dictionary is read once at start-up
// and then only looked up, and touching its memory page by page costs more
// than reading it.
class ObdArena
{
public:
    ObdArena() = default;
    ~ObdArena() { clear(); }
    ObdArena(const ObdArena &) = delete;
    ObdArena &operator=(const ObdArena &) = delete;

    void *allocate(size_t size, size_t alignment)
    {
        const uintptr_t at = (reinterpret_cast<uintptr_t>(m_next) + alignment - 1) & ~(uintptr_t(alignment) - 1);
        if (!m_next || at + size > reinterpret_cast<uintptr_t>(m_end))
            return allocateInNewBlock(size, alignment);
        m_next = reinterpret_cast<char *>(at + size);
        return reinterpret_cast<void *>(at);
    }
    // Whether p lies in memory this arena gave out.
    bool owns(const void *p) const;

    // A copy of the text in the arena; a null view gives a null text.
    ObdText text(QStringView text);
    // The same, one copy for all equal texts (for texts many entries share).
    ObdText sharedText(QStringView text);

    // Gives back all memory: every text and object in it is gone.
    void clear();

    // For standard containers whose storage lives in an arena: freeing is
    // left to the arena's clear().
    template <typename T> class Allocator
    {
    public:
        using value_type = T;
        explicit Allocator(ObdArena *arena) : m_arena(arena) {}
        template <typename U> Allocator(const Allocator<U> &other) : m_arena(other.arena()) {}
        T *allocate(size_t n) { return static_cast<T *>(m_arena->allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T *, size_t) {}
        ObdArena *arena() const { return m_arena; }
        template <typename U> bool operator==(const Allocator<U> &other) const { return m_arena == other.arena(); }
        template <typename U> bool operator!=(const Allocator<U> &other) const { return m_arena != other.arena(); }

    private:
        ObdArena *m_arena;
    };

private:
    struct Block
    {
        char *data;
        size_t size;
        bool mapped;
    };
    void *allocateInNewBlock(size_t size, size_t alignment);
    void addBlock(size_t atLeast);
    void growShared();

    std::vector<Block> m_blocks;
    char *m_next = nullptr;
    char *m_end = nullptr;
    // Open addressing over the shared texts; hash 0 marks a free slot.
    std::vector<uint32_t> m_sharedHashes;
    std::vector<const ObdText::Record *> m_sharedRecords;
    size_t m_sharedUsed = 0;
};
