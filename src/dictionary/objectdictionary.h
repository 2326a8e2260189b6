#pragma once

#include "dictionary/obdmetadatapoint.h"
#include "foundation/functiongrouptypeid.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

// One field of a structure datapoint's value. Kinds are told apart by
// dynamic cast. Like the entries, the fields a reader makes live in the
// dictionary's arena.
class StructureField
{
public:
    explicit StructureField(uint32_t type = ObdDataType::Unknown) : dataType(type) {}
    virtual ~StructureField();

    uint32_t dataType;
    ObdText Name;
    ObdText Description;
    ObdText ShortDescription;
    ObdText MediumDescription;
    ObdText LongDescription;
    uint32_t BitOffset = 0;
    uint32_t BitLength = 0;
};

class StructureFieldEnum : public StructureField
{
public:
    StructureFieldEnum() : StructureField(ObdDataType::Enumeration) {}

    ObdText EnumName;
    Enum *enumeration = nullptr; // not owned
};

class StructureFieldString : public StructureField
{
public:
    explicit StructureFieldString(uint32_t type = ObdDataType::VisibleString) : StructureField(type) {}

    uint32_t Length = 0;
};

class StructureFieldNumeric : public StructureField
{
public:
    explicit StructureFieldNumeric(uint32_t type) : StructureField(type) {}

    ObdText Unit;
    double Gain = 1.0;
    ObdText DisplayGroup;
};

// A structure layout. Copies share the field objects; the dictionary's own
// structures own them and the dictionary destroys them (datapoints keep copies
// of a layout for as long as the process runs).
class Structure
{
public:
    QString Name;
    QList<StructureField *> fields;
};

class EnumValue
{
public:
    int32_t Value = 0;
    ObdText Description;
    ObdText Translation;
    ObdText ObdIntroVersion;
};
Q_DECLARE_TYPEINFO(EnumValue, Q_MOVABLE_TYPE);

class Enum
{
public:
    ObdText Name;
    ObdText OutsideMinDescription;
    ObdText OutsideMaxDescription;
    ObdText OutsideMinTranslation;
    ObdText OutsideMaxTranslation;
    QVector<EnumValue> values;
};

class FunctionGroup
{
public:
    FunctionGroupTypeId id;
    QString Name;
    QString ShortName;
    QString MediumName;
    QString LongName;
    QString Description;
    QString ShortDescription;
    QString MediumDescription;
    QString LongDescription;
    QVector<ObdText> dataPointRefs; // entry names, as the file lists them
    QList<ObdMetaDataPoint *> dataPoints; // not owned; null for an unknown name
};

class ErrorCode
{
public:
    uint32_t Code = 0;
    QString Description;
    QString ShortDescription;
    QString MediumDescription;
    QString LongDescription;
};

class ErrorCategory
{
public:
    QString Name;
    uint32_t Code = 0;
    QString Description;
    QString ShortDescription;
    QString MediumDescription;
    QString LongDescription;
    QList<ErrorCode> errorCodes;
};

// An iterator over a sorted array of items, read like a map's iterator: key()
// and value() (also through *) as the item gives them.
template <typename Item> class ObdArrayIterator
{
public:
    explicit ObdArrayIterator(const Item *item = nullptr) : m_item(item) {}
    auto key() const { return m_item->mapKey(); }
    auto value() const { return m_item->mapValue(); }
    auto operator*() const { return value(); }
    ObdArrayIterator &operator++()
    {
        ++m_item;
        return *this;
    }
    bool operator==(const ObdArrayIterator &other) const { return m_item == other.m_item; }
    bool operator!=(const ObdArrayIterator &other) const { return m_item != other.m_item; }

private:
    const Item *m_item;
};

// A sorted array of items in a dictionary's arena, iterated like a map.
// When it grows, the old array stays in the arena until the arena is cleared.
template <typename Item> class ObdSortedArray
{
public:
    using const_iterator = ObdArrayIterator<Item>;
    using Items = std::vector<Item, ObdArena::Allocator<Item>>;

    explicit ObdSortedArray(ObdArena *arena) : m_items(ObdArena::Allocator<Item>(arena)) {}

    const_iterator begin() const { return const_iterator(m_items.data()); }
    const_iterator end() const { return const_iterator(m_items.data() + m_items.size()); }
    const_iterator constBegin() const { return begin(); }
    const_iterator constEnd() const { return end(); }
    int size() const { return int(m_items.size()); }
    int count() const { return size(); }
    bool isEmpty() const { return m_items.empty(); }
    // Lets go of the array too: call before the arena is cleared.
    void clear() { Items(m_items.get_allocator()).swap(m_items); }

protected:
    Items m_items;
};

struct ObdEntryItem
{
    uint32_t key;
    ObdMetaDataPoint *entry;

    uint32_t mapKey() const { return key; }
    ObdMetaDataPoint *mapValue() const { return entry; }
};

// The entries of a dictionary by key (Index × 65536 + SubIndex), in key
// order, read like a map.
class ObdEntryMap : public ObdSortedArray<ObdEntryItem>
{
public:
    using Item = ObdEntryItem;
    using ObdSortedArray::ObdSortedArray;

    bool contains(uint32_t key) const { return find(key) != nullptr; }
    ObdMetaDataPoint *value(uint32_t key, ObdMetaDataPoint *otherwise = nullptr) const
    {
        const Item *item = find(key);
        return item ? item->entry : otherwise;
    }
    QList<ObdMetaDataPoint *> values() const;
    QList<uint32_t> keys() const;
    // The entry at a position in key order (0 to size() - 1).
    ObdMetaDataPoint *at(int position) const { return m_items[size_t(position)].entry; }

    // Puts the entry under its key and gives back the one it replaces (or
    // null).
    ObdMetaDataPoint *insert(ObdMetaDataPoint *entry);
    void reserve(int size) { m_items.reserve(size_t(size)); }

private:
    const Item *find(uint32_t key) const;
};

struct ObdNameItem
{
    ObdText name;
    uint32_t key;

    QString mapKey() const { return name; }
    uint32_t mapValue() const { return key; }
};

// Entry names to keys, in the order of QString's operator<; of equal names the
// highest key. Read like a map of QString to key.
class ObdNameIndex : public ObdSortedArray<ObdNameItem>
{
public:
    using Item = ObdNameItem;
    using ObdSortedArray::ObdSortedArray;

    bool contains(QStringView name) const { return find(name) != nullptr; }
    bool contains(const QString &name) const { return contains(QStringView(name)); }
    uint32_t value(QStringView name, uint32_t otherwise = 0) const
    {
        const Item *item = find(name);
        return item ? item->key : otherwise;
    }
    uint32_t value(const QString &name, uint32_t otherwise = 0) const { return value(QStringView(name), otherwise); }

    // The item of the name, or null.
    const Item *find(QStringView name) const;
    const Item *find(const ObdText &name) const;

    // Takes items already in name order, one per name, made in the same
    // arena.
    void assign(Items &&items) { m_items = std::move(items); }
};

class OBDProperty
{
public:
    QString Name;
    QString Value;
};

// The in-memory object dictionary. Entries, structures and their fields are
// owned here; the enumeration, structure and function-group pointers point
// into the dictionary itself and stay valid because nothing is added or
// removed once the reader has finished.
class ObjectDictionary
{
    // First, so that it is made before and destroyed after what lives in it.
    ObdArena m_arena;

public:
    ObjectDictionary() : dataPoints(&m_arena), nameIndex(&m_arena) {}
    ~ObjectDictionary();
    ObjectDictionary(const ObjectDictionary &) = delete;
    ObjectDictionary &operator=(const ObjectDictionary &) = delete;

    // Takes the entry; one already under its key is replaced and destroyed.
    void addDataPoint(ObdMetaDataPoint *entry);
    // A new entry (for addDataPoint) or structure field (for addStructure)
    // of kind T in the dictionary's arena.
    template <typename T, typename... Args> T *make(Args &&...args)
    {
        return new (m_arena.allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    }
    // The memory the dictionary's entries and texts live in.
    ObdArena &arena() { return m_arena; }
    // Takes the structure and its fields; one already under its name is
    // replaced and destroyed with its fields.
    void addStructure(Structure *structure);
    // Destroys every record and empties every list and index.
    void clear();

    QList<OBDProperty> properties;
    ObdEntryMap dataPoints;
    QList<Enum> enums;
    QMap<QString, Structure *> structures; // owns the structures and their fields
    QList<FunctionGroup> functionGroups;
    QList<ErrorCategory> errorCategories;
    ObdNameIndex nameIndex;
    QMap<uint32_t, int> functionGroupIndex;

private:
    void destroyStructure(Structure *structure);
    // Runs the destructor of an object of the arena, deletes any other.
    template <typename T> void destroy(T *object)
    {
        if (m_arena.owns(object))
            object->~T();
        else
            delete object;
    }
};
