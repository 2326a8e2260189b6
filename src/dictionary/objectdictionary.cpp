/*
 * Stores the dictionary's entries, structures and lookup tables, and destroys what it replaces or
 * clears. ObdEntryMap keeps entries in a vector sorted by key, which insert appends to or searches
 * with a binary search. ObdNameIndex finds names the same way in items sorted by name. Adding an
 * entry or a structure under a key or name already present destroys the earlier one. clear tears
 * down in an order that keeps arena texts alive while anything still refers to them.
 */
#include "dictionary/objectdictionary.h"

#include <algorithm>

StructureField::~StructureField() = default;

ObjectDictionary::~ObjectDictionary()
{
    clear();
}

QList<ObdMetaDataPoint *> ObdEntryMap::values() const
{
    QList<ObdMetaDataPoint *> all;
    all.reserve(size());
    for (const Item &item : m_items)
        all.append(item.entry);
    return all;
}

QList<uint32_t> ObdEntryMap::keys() const
{
    QList<uint32_t> all;
    all.reserve(size());
    for (const Item &item : m_items)
        all.append(item.key);
    return all;
}

namespace {

// The first item whose key is not below the key.
template <typename Items> auto lowerBound(Items &items, uint32_t key)
{
    // Needs m_items sorted by key, which insert keeps.
    return std::lower_bound(items.begin(), items.end(), key,
                            [](const ObdEntryItem &item, uint32_t k) { return item.key < k; });
}

} // namespace

const ObdEntryMap::Item *ObdEntryMap::find(uint32_t key) const
{
    const auto at = lowerBound(m_items, key);
    return at != m_items.end() && at->key == key ? &*at : nullptr;
}

ObdMetaDataPoint *ObdEntryMap::insert(ObdMetaDataPoint *entry)
{
    const uint32_t key = entry->key();
    // Files list their entries mostly in key order: a key above the last one
    // goes at the end without a search.
    if (m_items.empty() || m_items.back().key < key) {
        m_items.push_back(Item {key, entry});
        return nullptr;
    }
    const auto at = lowerBound(m_items, key);
    // Reaching this point means the last key is at or above the new key, so the search finds an
    // item and at can be read.
    if (at->key == key) {
        ObdMetaDataPoint *previous = at->entry;
        at->entry = entry;
        return previous;
    }
    // Inserting at the lower bound keeps the keys sorted and unique.
    m_items.insert(at, Item {key, entry});
    return nullptr;
}

namespace {

template <typename Items, typename Name> auto findName(const Items &items, const Name &name)
{
    // Needs the items sorted by the same code-unit order that compare uses.
    const auto at = std::lower_bound(items.begin(), items.end(), name,
                                     [](const auto &item, const Name &n) { return item.name.compare(n) < 0; });
    return at != items.end() && at->name.equals(name) ? &*at : nullptr;
}

} // namespace

const ObdNameIndex::Item *ObdNameIndex::find(QStringView name) const
{
    return findName(m_items, name);
}

const ObdNameIndex::Item *ObdNameIndex::find(const ObdText &name) const
{
    return findName(m_items, name);
}

void ObjectDictionary::addDataPoint(ObdMetaDataPoint *entry)
{
    if (!entry)
        return;
    ObdMetaDataPoint *previous = dataPoints.insert(entry);
    // Adding the same pointer again must not destroy the entry that is still held.
    if (previous && previous != entry)
        destroy(previous);
}

void ObjectDictionary::addStructure(Structure *structure)
{
    if (!structure)
        return;
    Structure *previous = structures.value(structure->Name, nullptr);
    structures.insert(structure->Name, structure);
    // A first structure under its name has no previous one, and destroyStructure returns at once
    // on null.
    if (previous != structure)
        destroyStructure(previous);
}

void ObjectDictionary::destroyStructure(Structure *structure)
{
    if (!structure)
        return;
    // The fields are destroyed first, then the structure itself.
    for (StructureField *field : qAsConst(structure->fields))
        destroy(field);
    delete structure;
}

void ObjectDictionary::clear()
{
    // The name index holds texts of the arena: gone before it.
    nameIndex.clear();
    for (ObdMetaDataPoint *entry : qAsConst(dataPoints))
        destroy(entry);
    dataPoints.clear();
    for (Structure *structure : qAsConst(structures))
        destroyStructure(structure);
    structures.clear();
    functionGroupIndex.clear();
    errorCategories.clear();
    functionGroups.clear();
    enums.clear();
    properties.clear();
    // The arena goes last, after every object that points into it.
    m_arena.clear();
}
