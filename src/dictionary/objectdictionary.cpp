#include "dictionary/objectdictionary.h"

StructureField::~StructureField() = default;

ObjectDictionary::~ObjectDictionary()
{
    clear();
}

void ObjectDictionary::addDataPoint(ObdMetaDataPoint *entry)
{
    if (!entry)
        return;
    const uint32_t key = entry->key();
    // Files list their entries mostly in key order: a key above the last one
    // goes at the end without a search.
    if (dataPoints.isEmpty() || dataPoints.lastKey() < key) {
        dataPoints.insert(dataPoints.constEnd(), key, entry);
        return;
    }
    ObdMetaDataPoint *&slot = dataPoints[key];
    ObdMetaDataPoint *previous = slot;
    slot = entry;
    if (previous != entry)
        delete previous;
}

void ObjectDictionary::addStructure(Structure *structure)
{
    if (!structure)
        return;
    Structure *previous = structures.value(structure->Name, nullptr);
    structures.insert(structure->Name, structure);
    if (previous != structure)
        destroyStructure(previous);
}

void ObjectDictionary::destroyStructure(Structure *structure)
{
    if (!structure)
        return;
    qDeleteAll(structure->fields);
    delete structure;
}

void ObjectDictionary::clear()
{
    qDeleteAll(dataPoints);
    dataPoints.clear();
    for (Structure *structure : qAsConst(structures))
        destroyStructure(structure);
    structures.clear();
    nameIndex.clear();
    functionGroupIndex.clear();
    errorCategories.clear();
    functionGroups.clear();
    enums.clear();
    properties.clear();
}
