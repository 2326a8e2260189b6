#pragma once

#include "dictionary/obdmetadatapoint.h"
#include "foundation/functiongrouptypeid.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

// One field of a structure datapoint's value. Kinds are told apart by
// dynamic cast.
class StructureField
{
public:
    explicit StructureField(uint32_t type = ObdDataType::Unknown) : dataType(type) {}
    virtual ~StructureField();

    uint32_t dataType;
    QString Name;
    QString Description;
    QString ShortDescription;
    QString MediumDescription;
    QString LongDescription;
    uint32_t BitOffset = 0;
    uint32_t BitLength = 0;
};

class StructureFieldEnum : public StructureField
{
public:
    StructureFieldEnum() : StructureField(ObdDataType::Enumeration) {}

    QString EnumName;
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

    QString Unit;
    double Gain = 1.0;
    QString DisplayGroup;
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
    QString Description;
    QString Translation;
    QString ObdIntroVersion;
};

class Enum
{
public:
    QString Name;
    QString OutsideMinDescription;
    QString OutsideMaxDescription;
    QString OutsideMinTranslation;
    QString OutsideMaxTranslation;
    QList<EnumValue> values;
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
    QStringList dataPointRefs;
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
public:
    ObjectDictionary() = default;
    ~ObjectDictionary();
    ObjectDictionary(const ObjectDictionary &) = delete;
    ObjectDictionary &operator=(const ObjectDictionary &) = delete;

    // Takes the entry; one already under its key is replaced and destroyed.
    void addDataPoint(ObdMetaDataPoint *entry);
    // Takes the structure and its fields; one already under its name is
    // replaced and destroyed with its fields.
    void addStructure(Structure *structure);
    // Destroys every record and empties every list and index.
    void clear();

    QList<OBDProperty> properties;
    QMap<uint32_t, ObdMetaDataPoint *> dataPoints;
    QList<Enum> enums;
    QMap<QString, Structure *> structures; // owns the structures and their fields
    QList<FunctionGroup> functionGroups;
    QList<ErrorCategory> errorCategories;
    QMap<QString, uint32_t> nameIndex;
    QMap<uint32_t, int> functionGroupIndex;

private:
    static void destroyStructure(Structure *structure);
};
