#include "dictionary/objectdictionary.h"

StructureField::~StructureField() = default;

Structure::~Structure()
{
    qDeleteAll(fields);
}

ObjectDictionary::~ObjectDictionary()
{
    clear();
}

void ObjectDictionary::addDataPoint(ObdMetaDataPoint *entry)
{
    if (!entry)
        return;
    const uint32_t key = entry->key();
    ObdMetaDataPoint *previous = dataPoints.value(key, nullptr);
    dataPoints.insert(key, entry);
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
        delete previous;
}

void ObjectDictionary::clear()
{
    qDeleteAll(dataPoints);
    dataPoints.clear();
    qDeleteAll(structures);
    structures.clear();
    nameIndex.clear();
    functionGroupIndex.clear();
    errorCategories.clear();
    functionGroups.clear();
    enums.clear();
    properties.clear();
}
